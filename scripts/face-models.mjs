// The face models ship inside the face package, and the WebAssembly files of its numeric backend
// inside the backend's package; the page serves them from /models and /wasm.
// They are copied at build time, never committed.
import { copyFileSync, mkdirSync, readdirSync, statSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';

const root = join(dirname(fileURLToPath(import.meta.url)), '..');
export const modelSource = join(root, 'node_modules/@vladmandic/face-api/model');
export const modelTarget = join(root, 'public/models');
export const wasmSource = join(root, 'node_modules/@tensorflow/tfjs-backend-wasm/dist');
export const wasmTarget = join(root, 'public/wasm');
// The page runs the backend on one thread, plain or with SIMD: the threaded build is left out.
export const wasmFiles = ['tfjs-backend-wasm.wasm', 'tfjs-backend-wasm-simd.wasm'];

/** Copies each named file (every file by default) whose copy is missing or older; returns the names copied. */
function copyNewer(source, target, names = readdirSync(source)) {
  mkdirSync(target, { recursive: true });
  const copied = [];
  for (const name of names) {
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

export function copyFaceModels(source = modelSource, target = modelTarget) {
  return copyNewer(source, target);
}

export function copyFaceWasm(source = wasmSource, target = wasmTarget) {
  return copyNewer(source, target, wasmFiles);
}

/** Vite plugin: the copies run before the dev server starts and before every build. */
export function faceModels() {
  return {
    name: 'velora-face-models',
    config() {
      copyFaceModels();
      copyFaceWasm();
    },
  };
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  const models = copyFaceModels();
  const wasm = copyFaceWasm();
  console.log(`face models: ${models.length} file(s) copied to ${modelTarget}`);
  console.log(`numeric backend: ${wasm.length} file(s) copied to ${wasmTarget}`);
}
