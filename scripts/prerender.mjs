#!/usr/bin/env node
// Writes the sign-in screen into dist/index.html, so the kiosk shows its first screen as soon as the
// page has arrived instead of once the whole start script has run. The page's script then takes the
// markup over (hydration). Until it has, the screen takes no touch or key: nothing typed into it is lost.
// Run after `vite build`.
import { readFileSync, rmSync, writeFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';
import { build } from 'vite';

const root = join(dirname(fileURLToPath(import.meta.url)), '..');
const page = join(root, 'dist/index.html');

/** A browser store of this process only: the screen's modules read the stores when they load. */
class MemoryStorage {
  #items = new Map();
  get length() {
    return this.#items.size;
  }
  key(index) {
    return [...this.#items.keys()][index] ?? null;
  }
  getItem(key) {
    return this.#items.has(key) ? this.#items.get(key) : null;
  }
  setItem(key, value) {
    this.#items.set(key, String(value));
  }
  removeItem(key) {
    this.#items.delete(key);
  }
  clear() {
    this.#items.clear();
  }
}

// A load the markup does not fit (someone signed in, another language, another path) drops it
// before it is drawn, and the page renders as it would without it.
const decide = (fits) => `<script>if(${fits})document.documentElement.setAttribute('data-first-screen','')</script>`;
// Hidden unless it fits, so a load it does not fit never draws it, even for a moment.
const hide = `<style>html:not([data-first-screen]) #root[data-prerendered]{display:none}</style>`;
const drop = `<script>if(!document.documentElement.hasAttribute('data-first-screen')){var r=document.getElementById('root');r.replaceChildren();r.removeAttribute('data-prerendered');r.removeAttribute('inert');r.removeAttribute('aria-disabled')}</script>`;

// Inside the project, so the rendering's imports of the page's packages resolve.
const out = join(root, 'node_modules/.cache/prerender');
try {
  await build({
    configFile: join(root, 'vite.config.ts'),
    logLevel: 'warn',
    build: { ssr: 'prerender.tsx', outDir: out, emptyOutDir: true, copyPublicDir: false },
  });
  globalThis.localStorage = new MemoryStorage();
  globalThis.sessionStorage = new MemoryStorage();
  const { renderSignIn, signInFits } = await import(pathToFileURL(join(out, 'prerender.js')).href);
  const markup = renderSignIn();
  // The style rules and the picture's preload go to the head; the elements stay in the root.
  const headParts = [];
  const body = markup.replace(/<style data-emotion="[^"]*">[\s\S]*?<\/style>|<link rel="preload"[^>]*\/>/g, (part) => {
    headParts.push(part);
    return '';
  });
  const html = readFileSync(page, 'utf8');
  if (!html.includes('<div id="root"></div>')) throw new Error('dist/index.html has no empty root to fill');
  writeFileSync(
    page,
    html
      .replace('</head>', () => `    ${decide(signInFits)}${hide}${headParts.join('')}\n  </head>`)
      .replace(
        '<div id="root"></div>',
        // Functions, so that a "$" in the markup is never read as a replacement pattern.
        () => `<div id="root" data-prerendered inert aria-disabled="true">${body}</div>${drop}`,
      ),
  );
} finally {
  rmSync(out, { recursive: true, force: true });
}
