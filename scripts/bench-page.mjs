#!/usr/bin/env node
// Page benchmark: script and style sizes of dist/ (plain and Brotli), and the time from page start
// to the sign-in screen in Chromium, side by side with a blank page of the same server (the floor).
import { readdirSync, readFileSync, statSync } from 'node:fs';
import { join } from 'node:path';
import { brotliCompressSync, constants } from 'node:zlib';
import { chromium } from 'playwright-core';
import { startStaticServer } from '../tests/e2e/support/static-server.mjs';
import { startTestServer } from '../tests/server/server.mjs';
import { baseChromiumFlags, chromiumPath } from '../tests/e2e/support/chromium-flags.mjs';

const root = new URL('..', import.meta.url).pathname;
const assets = join(root, 'dist/assets');
const kib = (n) => `${(n / 1024).toFixed(1)} KiB`;
// What the sign-in screen may load before it takes input, minified, not compressed.
const SIGN_IN_SCRIPT_LIMIT = 600 * 1024;

const totals = { js: [0, 0], css: [0, 0] };
for (const name of readdirSync(assets)) {
  const kind = name.endsWith('.js') ? 'js' : name.endsWith('.css') ? 'css' : null;
  if (!kind) continue;
  const content = readFileSync(join(assets, name));
  const brotli = brotliCompressSync(content, { params: { [constants.BROTLI_PARAM_QUALITY]: 11 } }).length;
  totals[kind][0] += statSync(join(assets, name)).size;
  totals[kind][1] += brotli;
}
console.log(
  `page script: ${kib(totals.js[0])} plain, ${kib(totals.js[1])} Brotli (limit 2.6 MB plain when every screen is in)`,
);
console.log(`page style:  ${kib(totals.css[0])} plain, ${kib(totals.css[1])} Brotli`);
// Each script a route loads when first visited (the entry is what every screen loads).
const chunks = readdirSync(assets)
  .filter((name) => name.endsWith('.js'))
  .map((name) => [name.replace(/-[\w-]{8}\.js$/, ''), statSync(join(assets, name)).size])
  .sort((a, b) => b[1] - a[1]);
console.log(`scripts: ${chunks.map(([name, size]) => `${name} ${kib(size)}`).join(', ')}`);

const dist = await startStaticServer(join(root, 'dist'));
const server = await startTestServer();
const browser = await chromium.launch({
  executablePath: chromiumPath,
  args: baseChromiumFlags,
});
const median = (values) => values.sort((a, b) => a - b)[Math.floor(values.length / 2)];
async function measure(path, selector, loaded = new Map(), before = new Set()) {
  const times = [];
  const painted = [];
  const usable = [];
  for (let run = 0; run < 7; run++) {
    const context = await browser.newContext();
    const page = await context.newPage();
    page.on('response', async (response) => {
      if (response.request().resourceType() === 'script')
        loaded.set(response.url(), (await response.body().catch(() => Buffer.alloc(0))).length);
    });
    await page.addInitScript(() => {
      window.__quarnBridge = {
        invoke: async (cmd) => (cmd === 'read_quarn_config' ? {} : Promise.reject(`Command ${cmd} not found`)),
      };
    });
    // When the screen takes input: the selector matches and the page's script has taken over any
    // screen that came with the page (read in the page, not through the harness's polling). The
    // scripts in by then are the screen's; what loads in idle time after it is not.
    await page.addInitScript((wanted) => {
      const check = () => {
        if (
          window.__usable === undefined &&
          document.querySelector(wanted) &&
          !document.querySelector('#root[data-prerendered]')
        ) {
          window.__usable = performance.now();
          window.__usableScripts = performance
            .getEntriesByType('resource')
            .map((entry) => entry.name)
            .filter((name) => /\.js(\?|$)/.test(name));
        }
      };
      new MutationObserver(check).observe(document, { subtree: true, childList: true, attributes: true });
    }, selector);
    await page.goto(`${dist.url}/__blank`);
    await page.evaluate(
      (address) => localStorage.setItem('quarn_config', JSON.stringify({ serverAddress: address })),
      server.url,
    );
    await page.goto(`${dist.url}${path}`, { waitUntil: 'commit' });
    await page.waitForSelector(selector, { state: 'attached' });
    times.push(await page.evaluate(() => performance.now()));
    const [paint, ready, scripts] = await page.evaluate(async () => {
      while (window.__usable === undefined) await new Promise((resolve) => setTimeout(resolve, 20));
      return [
        performance.getEntriesByName('first-contentful-paint')[0]?.startTime,
        window.__usable,
        window.__usableScripts,
      ];
    });
    for (const url of scripts) before.add(url);
    if (paint !== undefined) painted.push(paint);
    usable.push(ready);
    await context.close();
  }
  return { found: median(times), painted: painted.length ? median(painted) : undefined, usable: median(usable) };
}
try {
  const { found: floor } = await measure('/__blank', 'title');
  const loadedScripts = new Map();
  const beforeInput = new Set();
  const {
    found: signIn,
    painted,
    usable,
  } = await measure('/', '[data-layout="public"] input[name="password"]', loadedScripts, beforeInput);
  const listed = (entries) => entries.map(([name, size]) => `${name.replace(/^.*\//, '')} ${kib(size)}`).join(', ');
  const signInScripts = [...loadedScripts].filter(([url]) => beforeInput.has(url));
  const signInBytes = signInScripts.reduce((sum, [, size]) => sum + size, 0);
  console.log(
    `scripts the sign-in screen loads: ${kib(signInBytes)} plain in ${signInScripts.length} files (limit ${kib(SIGN_IN_SCRIPT_LIMIT)})`,
  );
  console.log(`  ${listed(signInScripts)}`);
  const later = [...loadedScripts].filter(([url]) => !beforeInput.has(url));
  if (later.length) console.log(`  loaded while idle after it: ${listed(later)}`);
  if (signInBytes > SIGN_IN_SCRIPT_LIMIT) {
    console.error(`the sign-in screen's scripts pass their limit by ${kib(signInBytes - SIGN_IN_SCRIPT_LIMIT)}`);
    process.exitCode = 1;
  }
  console.log(
    `page start to sign-in screen: ${signIn.toFixed(0)} ms; blank page: ${floor.toFixed(0)} ms; ratio ${(signIn / floor).toFixed(2)}`,
  );
  // Read in the page: the first paint, and the moment the form takes input.
  console.log(
    `  in the page: first paint ${painted?.toFixed(0) ?? '-'} ms, the form takes input at ${usable.toFixed(0)} ms`,
  );
} finally {
  await browser.close();
  await server.close();
  await dist.close();
}
