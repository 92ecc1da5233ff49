#!/usr/bin/env node
// Writes the sign-in screen into dist/index.html, so the kiosk shows its first screen as soon as the
// page has arrived instead of once the whole start script has run. The page's script then takes the
// markup over (hydration). It takes keys and touches from its first paint: its plain inputs keep what is
// typed (web/app/firstScreen.ts hands it to the form), and the script below keeps the taps for the page.
// Run after `vite build`.
import { readdirSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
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
const drop = `<script>if(!document.documentElement.hasAttribute('data-first-screen')){var r=document.getElementById('root');r.replaceChildren();r.removeAttribute('data-prerendered')}</script>`;
// A tap on a button or link of the built-in screen waits for the page, which presses it again once it
// has taken over; a form is never sent by the browser itself (that would reload the page).
const keepTaps = `<script>(function(){var t=window.__firstScreenTaps=[];function early(e){var r=document.getElementById('root');if(!r||!r.hasAttribute('data-prerendered')||!r.contains(e.target))return;var b=e.type==='click'&&e.target.closest('button,a,[role="button"]');if(b)t.push(b);if(b||e.type==='submit')e.preventDefault()}document.addEventListener('click',early,true);document.addEventListener('submit',early,true)})()</script>`;
// The kiosk name and version come from the host: asked at once, drawn beside the page's own texts
// (empty until its script has asked too), so the screen does not change when the page takes over.
// A reply after the take-over leaves no mark: the page's own text is on its way.
const earlyTexts = `<style>[data-early-text]:empty::before{content:attr(data-early-text)}</style>`;
const fillTexts = `<script>(function(){var r=document.getElementById('root'),b=window.__quarnBridge;if(!r||!r.hasAttribute('data-prerendered')||!b)return;function fill(s,v){if(!r.hasAttribute('data-prerendered'))return;var e=r.querySelector(s);if(e&&v!=null&&v!==''&&typeof v!=='object')e.setAttribute('data-early-text',String(v))}function ask(c,k){try{Promise.resolve(b.invoke(c,{})).then(k,function(){})}catch(e){}}ask('read_quarn_config',function(s){fill('[data-kiosk-name]',s&&s.name)});ask('plugin:app|version',function(v){fill('[data-app-version]',v)})})()</script>`;
// The typeface's files, so the first paint is in the kiosk's own font.
const fonts = (assets) =>
  readdirSync(assets)
    .filter((name) => /^inter-latin-opsz-normal-[\w-]+\.woff2$/.test(name))
    .map((name) => `<link rel="preload" as="font" type="font/woff2" crossorigin href="/assets/${name}">`)
    .join('');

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
  // The picture's preload goes to the head; the elements stay in the root.
  const headParts = [];
  const body = markup.replace(/<link rel="preload"[^>]*\/>/g, (part) => {
    headParts.push(part);
    return '';
  });
  const html = readFileSync(page, 'utf8');
  if (!html.includes('<div id="root"></div>')) throw new Error('dist/index.html has no empty root to fill');
  writeFileSync(
    page,
    html
      .replace(
        '</head>',
        () =>
          `    ${decide(signInFits)}${hide}${earlyTexts}${keepTaps}${fonts(join(root, 'dist/assets'))}${headParts.join('')}\n  </head>`,
      )
      .replace(
        '<div id="root"></div>',
        // Functions, so that a "$" in the markup is never read as a replacement pattern.
        () => `<div id="root" data-prerendered>${body}</div>${drop}${fillTexts}`,
      ),
  );
} finally {
  rmSync(out, { recursive: true, force: true });
}
