// Gathers the handlers of every file in this folder, keyed by operation name.
import { readdirSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';

export async function loadHandlers() {
  const dir = dirname(fileURLToPath(import.meta.url));
  const handlers = {};
  for (const name of readdirSync(dir)
    .filter((file) => file.endsWith('.mjs') && file !== 'index.mjs')
    .sort()) {
    const module = await import(pathToFileURL(join(dir, name)).href);
    for (const [operation, handler] of Object.entries(module.handlers ?? {})) {
      if (handlers[operation]) throw new Error(`Operation ${operation} handled twice (${name})`);
      handlers[operation] = handler;
    }
  }
  return handlers;
}
