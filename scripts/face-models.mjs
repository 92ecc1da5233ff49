// The face models ship inside the face package; the page serves them from /models.
// They are copied at build time, never committed.
import { copyFileSync, mkdirSync, readdirSync, statSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';

const root = join(dirname(fileURLToPath(import.meta.url)), '..');
export const modelSource = join(root, 'node_modules/@vladmandic/face-api/model');
export const modelTarget = join(root, 'public/models');

/** Copies every model file whose copy is missing or older; returns the names copied. */
export function copyFaceModels(source = modelSource, target = modelTarget) {
  mkdirSync(target, { recursive: true });
  const copied = [];
  for (const name of readdirSync(source)) {
    const from = join(source, name);
    const to = join(target, name);
    let stale = true;
    try {
      const [a, b] = [statSync(from), statSync(to)];
      stale = a.size !== b.size || a.mtimeMs > b.mtimeMs;
    } catch {
      stale = true;
    }
    if (stale) {
      copyFileSync(from, to);
      copied.push(name);
    }
  }
  return copied;
}

/** Vite plugin: the copy runs before the dev server starts and before every build. */
export function faceModels() {
  return {
    name: 'velora-face-models',
    config() {
      copyFaceModels();
    },
  };
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  const copied = copyFaceModels();
  console.log(`face models: ${copied.length} file(s) copied to ${modelTarget}`);
}
