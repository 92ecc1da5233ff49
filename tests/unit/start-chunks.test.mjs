// @vitest-environment node
// The first screen's libraries are built into files of their own; a library only a lazily loaded
// screen uses stays with that screen.
import { mkdirSync, mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { build } from 'vite';
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import { startChunk } from '../../scripts/start-chunks.mjs';

const files = {
  'index.html': '<script type="module" src="./entry.js"></script>',
  'entry.js': `import { react } from 'react'; import { i18n } from 'i18next';
    console.log(react, i18n); import('./screen.js').then((m) => m.show());`,
  'screen.js': `import { react } from 'react'; import { form } from 'react-hook-form';
    export const show = () => console.log(react, form);`,
};
for (const [name, mark] of [
  ['react', 'react'],
  ['i18next', 'i18n'],
  ['react-hook-form', 'form'],
]) {
  files[`node_modules/${name}/package.json`] = JSON.stringify({ name, type: 'module', main: 'index.js' });
  files[`node_modules/${name}/index.js`] = `export const ${mark} = 'MARK_${mark.toUpperCase()}';`;
}

let root;
let chunks;
let html;
beforeAll(async () => {
  root = mkdtempSync(join(tmpdir(), 'start-chunks-'));
  for (const [name, text] of Object.entries(files)) {
    mkdirSync(dirname(join(root, name)), { recursive: true });
    writeFileSync(join(root, name), text);
  }
  const output = await build({
    root,
    configFile: false,
    logLevel: 'silent',
    build: { write: false, minify: false, rollupOptions: { output: { manualChunks: startChunk } } },
  });
  chunks = output.output.filter((file) => file.type === 'chunk');
  html = output.output.find((file) => file.fileName === 'index.html').source;
}, 60_000);
afterAll(() => rmSync(root, { recursive: true, force: true }));

const holding = (mark) => chunks.filter((chunk) => chunk.code.includes(mark)).map((chunk) => chunk.name);

describe('the start files', () => {
  it.each([
    ['a library the entry loads', 'MARK_REACT', ['react']],
    ['a library of the forms group the entry loads', 'MARK_I18N', ['forms']],
    ['a library only a lazily loaded screen loads', 'MARK_FORM', ['screen']],
  ])('%s is built into its own file', (_, mark, names) => {
    expect(holding(mark)).toEqual(names);
  });

  it('the page preloads each start file beside the entry', () => {
    const preloaded = [...html.matchAll(/<link rel="modulepreload"[^>]* href="\/(assets\/[\w]+)-[\w-]{8}\.js"/g)];
    expect(preloaded.map((link) => link[1])).toEqual(expect.arrayContaining(['assets/react', 'assets/forms']));
  });
});
