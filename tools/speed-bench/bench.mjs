#!/usr/bin/env node
// Speed of the page with a hospital's volume of records, each beside its floor in the same run, with
// the processor as it is and slowed four times (a kiosk PC): sign-in taking input, a key's echo in the
// registration forms and a list's search, a tap to the next screen (first and second visit), the
// dashboard's list of every kit and the calendar's month.
//   node tools/speed-bench/bench.mjs [--dist dist] [--runs 5] [--rates 1,4] [--kits 2000] [--surgeries 2000]
//     [--only signin,keys,taps,kits,month,home] [--screens inspection,stock,dashboard,equipment]
import { join, resolve } from 'node:path';
import { parseArgs } from 'node:util';
import { chromium } from 'playwright-core';
import { startStaticServer } from '../../tests/e2e/support/static-server.mjs';
import { seedKits, seedSurgeries } from '../../tests/server/bulk-data.mjs';
import { startTestServer } from '../../tests/server/server.mjs';
import { buildFloors } from './floors.mjs';
import { authUser } from './signed-in.mjs';
import { baseChromiumFlags, chromiumPath } from '../../tests/e2e/support/chromium-flags.mjs';

const root = new URL('../..', import.meta.url).pathname;
const { values } = parseArgs({
  options: {
    dist: { type: 'string', default: join(root, 'dist') },
    runs: { type: 'string', default: '5' },
    rates: { type: 'string', default: '1,4' },
    kits: { type: 'string', default: '2000' },
    surgeries: { type: 'string', default: '2000' },
    only: { type: 'string', default: '' },
    // The tap rows to measure, by name (a part of it will do): "stock,dashboard".
    screens: { type: 'string', default: '' },
  },
});
const runs = Number(values.runs);
const rates = values.rates.split(',').map(Number);
const wanted = (name) => !values.only || values.only.split(',').includes(name);

const dist = await startStaticServer(resolve(values.dist));
const floors = await startStaticServer(await buildFloors(root));
const server = await startTestServer();
seedKits(server.data, Number(values.kits));
seedSurgeries(server.data, Number(values.surgeries));
const browser = await chromium.launch({
  executablePath: chromiumPath,
  args: baseChromiumFlags,
});

const median = (list) => [...list].sort((a, b) => a - b)[Math.floor(list.length / 2)];
const worst = (list) => Math.max(...list);

// In every page: when a key was pressed and the frame after it; the moment a selector first matched.
function instrument() {
  window.__echoes = [];
  window.addEventListener(
    'keydown',
    () => {
      const start = performance.now();
      requestAnimationFrame(() => setTimeout(() => window.__echoes.push(performance.now() - start), 0));
    },
    true,
  );
  window.__waitFor = (selector, since = 0) =>
    new Promise((done, fail) => {
      setTimeout(
        () =>
          fail(new Error(`${selector} never showed at ${location.pathname}: ${document.body.innerText.slice(0, 300)}`)),
        60_000,
      );
      const check = () => {
        const found = document.querySelector(selector);
        if (!found || found.closest('[inert]')) return false;
        observer.disconnect();
        requestAnimationFrame(() => setTimeout(() => done(performance.now() - since), 0));
        return true;
      };
      const observer = new MutationObserver(check);
      observer.observe(document, { subtree: true, childList: true, attributes: true });
      check();
    });
}

async function openPage(rate, { signedIn = true, bridge = true } = {}) {
  const context = await browser.newContext({ viewport: { width: 1080, height: 1920 } });
  const page = await context.newPage();
  const cdp = await context.newCDPSession(page);
  await cdp.send('Emulation.setCPUThrottlingRate', { rate });
  if (bridge)
    await page.addInitScript(() => {
      window.__quarnBridge = {
        invoke: async (cmd) => {
          if (cmd === 'read_quarn_config') return { name: 'Quiosque de medida' };
          if (cmd === 'plugin:app|version') return '3.0.0';
          throw `Command ${cmd} not found`;
        },
      };
    });
  await page.addInitScript(instrument);
  const bytes = new Map();
  page.on('response', async (response) => {
    const operation = response.request().postDataJSON?.()?.operationName;
    if (!operation) return;
    const body = await response.body().catch(() => Buffer.alloc(0));
    bytes.set(operation, body.length);
  });
  await page.goto(`${dist.url}/__blank`);
  await page.evaluate(
    ({ address, user, signedIn }) => {
      localStorage.setItem('quarn_config', JSON.stringify({ serverAddress: address }));
      if (signedIn) sessionStorage.setItem('authUser', JSON.stringify(user));
    },
    { address: server.url, user: authUser, signedIn },
  );
  return { page, context, bytes };
}

async function floorPage(rate, name) {
  const context = await browser.newContext({ viewport: { width: 1080, height: 1920 } });
  const page = await context.newPage();
  const cdp = await context.newCDPSession(page);
  await cdp.send('Emulation.setCPUThrottlingRate', { rate });
  await page.addInitScript(instrument);
  await page.goto(`${floors.url}/${name}.html`, { waitUntil: 'commit' });
  return { page, context };
}

/** From the start of the load to the frame after the element takes input (or after the first paint). */
async function takesInput(page, selector) {
  const ready = await page.evaluate((selector) => window.__waitFor(selector), selector);
  const paint = await page.evaluate(() => performance.getEntriesByName('first-contentful-paint')[0]?.startTime ?? 0);
  return Math.max(ready, paint);
}

/** The registration screens start with a code reader: the form opens for material without a code. */
async function openRegistrationForm(page) {
  await page.evaluate(() => window.__waitFor('[data-without-qr]'));
  await page.locator('[data-without-qr]').click();
}

async function echoes(page, selector, rate, keys = 'abcdefghij') {
  await page.evaluate((selector) => window.__waitFor(selector), selector);
  await page.locator(selector).first().click();
  await page.evaluate(() => (window.__echoes = []));
  await page.keyboard.type(keys, { delay: 150 * rate });
  await page.waitForFunction((count) => window.__echoes.length >= count, keys.length);
  return page.evaluate(() => window.__echoes);
}

/** A signed-in page at home, drawn and settled: what the home warms in idle time is done. */
async function settledHome(rate) {
  const opened = await openPage(rate);
  await opened.page.goto(`${dist.url}/home`, { waitUntil: 'commit' });
  await opened.page.evaluate(() => window.__waitFor('[data-home-page] [data-counter-number], [data-home-page]'));
  await opened.page.waitForTimeout(1000 * rate);
  return opened;
}

/** A tap that moves the router to the path (as a link does), to the frame after the marker shows. */
async function tapTo(page, path, marker) {
  return page.evaluate(
    async ({ path, marker }) => {
      const start = performance.now();
      const idx = (history.state?.idx ?? 0) + 1;
      history.pushState({ usr: null, key: Math.random().toString(36).slice(2, 10), idx }, '', path);
      window.dispatchEvent(new PopStateEvent('popstate', { state: history.state }));
      return window.__waitFor(marker, start);
    },
    { path, marker },
  );
}

const results = [];
function report(name, rate, value, floor, extra = '') {
  const ratio = floor ? (value / floor).toFixed(2) : '-';
  results.push({ name, rate, value, floor, ratio, extra });
  console.log(
    `${rate}x  ${name}: ${value.toFixed(0)} ms${floor ? `, floor ${floor.toFixed(0)} ms, ratio ${ratio}` : ''}${extra ? `  ${extra}` : ''}`,
  );
}

async function repeat(count, task) {
  const values = [];
  for (let run = 0; run < count; run++) values.push(await task(run));
  return values;
}

const screens = [
  ['inspection', '/inspection-full', '[data-inspection-page]'],
  ['stock list', '/stock-list/kits', '[data-stock-list]'],
  ['calendar', '/surgery/schedule', '[data-schedule-page]'],
  ['dashboard', '/dashboard', '[data-dashboard-card]'],
  ['equipment', '/equipment', '[data-equipment-list]'],
];

try {
  for (const rate of rates) {
    if (wanted('signin')) {
      const floor = await repeat(runs, async () => {
        const { page, context } = await floorPage(rate, 'react-input');
        const time = await takesInput(page, 'input[name="floor"]');
        await context.close();
        return time;
      });
      let script = 0;
      const signIn = await repeat(runs, async () => {
        const { page, context } = await openPage(rate, { signedIn: false });
        // The script fetched until the screen takes input, as the files hold it (not compressed).
        const scripts = [];
        page.on('response', (response) => {
          if (new URL(response.url()).pathname.endsWith('.js')) scripts.push(response.body().catch(() => ''));
        });
        await page.goto(`${dist.url}/login`, { waitUntil: 'commit' });
        const time = await takesInput(page, '[data-layout="public"] input[name="username"]');
        const fetched = scripts.slice();
        script = (await Promise.all(fetched)).reduce((sum, body) => sum + body.length, 0);
        await context.close();
        return time;
      });
      report(
        'sign-in takes input / minimal React page',
        rate,
        median(signIn),
        median(floor),
        `script until then ${(script / 1024).toFixed(0)} KiB`,
      );
    }

    if (wanted('keys')) {
      const floorReact = await repeat(runs, async () => {
        const { page, context } = await floorPage(rate, 'react-input');
        const list = await echoes(page, 'input[name="floor"]', rate);
        await context.close();
        return median(list);
      });
      const floorHtml = await repeat(runs, async () => {
        const { page, context } = await floorPage(rate, 'html-input');
        const list = await echoes(page, 'input[name="floor"]', rate);
        await context.close();
        return median(list);
      });
      report('key echo: React input floor / plain HTML input', rate, median(floorReact), median(floorHtml));
      for (const [name, path, selector] of [
        ['kit form "Nome do kit" (editing kit 1)', '/edit/kit/1', 'input[name="name"]'],
        ['item registration "Nome do item"', '/register/item', 'input[name="name"]'],
        ['kit list search', '/dashboard/kits-in-stock', 'input[type="search"]'],
      ]) {
        const medians = [];
        const worsts = [];
        for (let run = 0; run < runs; run++) {
          const { page, context } = await openPage(rate);
          await page.goto(`${dist.url}${path}`, { waitUntil: 'commit' });
          if (path.startsWith('/register')) await openRegistrationForm(page);
          const list = await echoes(page, selector, rate, name.includes('search') ? 'kit' : 'abcdefghij');
          medians.push(median(list));
          worsts.push(worst(list));
          await context.close();
        }
        report(
          `key echo: ${name} / React input`,
          rate,
          median(medians),
          median(floorReact),
          `worst ${median(worsts).toFixed(0)} ms`,
        );
      }
    }

    if (wanted('taps')) {
      const floor = await repeat(runs, async () => {
        const { page, context } = await floorPage(rate, 'react-tap');
        await page.evaluate(() => window.__waitFor('#tap'));
        const time = await page.evaluate(() => {
          const start = performance.now();
          document.getElementById('tap').click();
          return window.__waitFor('#next', start);
        });
        await context.close();
        return time;
      });
      const tapped = values.screens
        ? screens.filter(([name]) => values.screens.split(',').some((part) => name.includes(part)))
        : screens;
      for (const [name, path, marker] of tapped) {
        const first = [];
        const second = [];
        for (let run = 0; run < runs; run++) {
          const { page, context } = await settledHome(rate);
          first.push(await tapTo(page, path, marker));
          await tapTo(page, '/home', '[data-home-page]');
          second.push(await tapTo(page, path, marker));
          await context.close();
        }
        report(`tap home -> ${name}, first visit / minimal React tap`, rate, median(first), median(floor));
        report(`tap home -> ${name}, second visit / minimal React tap`, rate, median(second), median(floor));
      }
    }

    if (wanted('kits')) {
      const open = [];
      const fps = [];
      const search = [];
      const followed = [];
      let drawn = 0;
      for (let run = 0; run < runs; run++) {
        const { page, context } = await openPage(rate);
        await page.goto(`${dist.url}/dashboard`, { waitUntil: 'commit' });
        await page.evaluate(() => window.__waitFor('[data-dashboard-card="arsenal"] [data-dashboard-figure]'));
        await page.waitForFunction(() =>
          /\//.test(
            document.querySelector('[data-dashboard-card="arsenal"] [data-dashboard-figure]')?.textContent ?? '',
          ),
        );
        open.push(
          await page.evaluate(() => {
            const start = performance.now();
            document.querySelector('[data-dashboard-card="arsenal"]').click();
            return window.__waitFor('[data-kit-row]', start);
          }),
        );
        drawn = await page.evaluate(() => document.querySelectorAll('[data-kit-row]').length);
        fps.push(
          await page.evaluate(
            () =>
              new Promise((done) => {
                let frames = 0;
                const start = performance.now();
                const step = () => {
                  frames++;
                  window.scrollBy(0, 60);
                  if (performance.now() - start < 3000) requestAnimationFrame(step);
                  else done((frames * 1000) / (performance.now() - start));
                };
                requestAnimationFrame(step);
              }),
          ),
        );
        await page.evaluate(() => window.scrollTo(0, 0));
        const list = await echoes(page, 'input[type="search"]', rate, '1');
        search.push(list[0]);
        // The key shows before the rows follow it: until every row drawn holds it.
        await page.locator('input[type="search"]').fill('');
        // The whole list back, not the rows of the last key still shown while it follows.
        await page.waitForFunction(() => {
          const rows = [...document.querySelectorAll('[data-kit-row]')];
          return rows.length > 20 && rows.some((row) => !row.textContent.includes('1'));
        });
        await page.evaluate(() => {
          window.__rowsAfterKey = new Promise((done) => {
            window.addEventListener(
              'keydown',
              (event) => {
                const start = performance.now();
                const check = () => {
                  const rows = [...document.querySelectorAll('[data-kit-row]')];
                  if (!rows.length || rows.some((row) => !row.textContent.includes(event.key))) return;
                  observer.disconnect();
                  requestAnimationFrame(() => setTimeout(() => done(performance.now() - start), 0));
                };
                const observer = new MutationObserver(check);
                observer.observe(document.body, { subtree: true, childList: true, characterData: true });
              },
              { once: true, capture: true },
            );
          });
        });
        await page.keyboard.type('1');
        followed.push(await page.evaluate(() => window.__rowsAfterKey));
        await context.close();
      }
      report(
        `dashboard "Arsenal" card -> list of ${server.data.kits.length} kits drawn`,
        rate,
        median(open),
        0,
        `${drawn} rows drawn; scrolling ${median(fps).toFixed(0)} frames/s`,
      );
      report(`one search key in that list -> key shown`, rate, median(search), 0);
      report(`one search key in that list -> every row drawn holds it`, rate, median(followed), 0);
    }

    if (wanted('month')) {
      const times = [];
      const afterReply = [];
      let size = 0;
      for (let run = 0; run < runs; run++) {
        const { page, context, bytes } = await openPage(rate);
        let replied;
        page.on('requestfinished', (request) => {
          if (request.postDataJSON?.()?.operationName !== 'Surgeries' || replied !== undefined) return;
          const timing = request.timing();
          replied = timing.startTime + timing.responseEnd;
        });
        await page.goto(`${dist.url}/surgery/schedule`, { waitUntil: 'commit' });
        const drawn = await takesInput(page, '.surgery-event');
        times.push(drawn);
        const origin = await page.evaluate(() => performance.timeOrigin);
        await page.waitForFunction(() => true);
        if (replied !== undefined) afterReply.push(drawn - (replied - origin));
        size = bytes.get('Surgeries') ?? size;
        await context.close();
      }
      report(
        `calendar month with ${server.data.surgeryRecords.length} surgeries: first events drawn`,
        rate,
        median(times),
        0,
        `reply ${(size / 1024).toFixed(0)} KiB; drawn ${median(afterReply)?.toFixed(0)} ms after the reply`,
      );

      // As staff reach it: signed in, the home drawn and settled, a tap on the calendar.
      const tapped = [];
      const tappedAfterReply = [];
      for (let run = 0; run < runs; run++) {
        const { page, context } = await settledHome(rate);
        let replied;
        page.on('requestfinished', (request) => {
          if (request.postDataJSON?.()?.operationName !== 'Surgeries' || replied !== undefined) return;
          const timing = request.timing();
          replied = timing.startTime + timing.responseEnd;
        });
        const tappedAt = await page.evaluate(() => performance.now());
        const drawn = await tapTo(page, '/surgery/schedule', '.surgery-event');
        tapped.push(drawn);
        const origin = await page.evaluate(() => performance.timeOrigin);
        if (replied !== undefined) tappedAfterReply.push(tappedAt + drawn - (replied - origin));
        await context.close();
      }
      report(
        `tap home -> calendar month with ${server.data.surgeryRecords.length} surgeries: first events drawn`,
        rate,
        median(tapped),
        0,
        `drawn ${median(tappedAfterReply)?.toFixed(0)} ms after the reply`,
      );
    }

    if (wanted('home')) {
      const times = [];
      let size = 0;
      for (let run = 0; run < runs; run++) {
        const { page, context, bytes } = await openPage(rate);
        await page.goto(`${dist.url}/home`, { waitUntil: 'commit' });
        const drawn = await takesInput(page, '[data-home-page] [data-card]');
        await page.waitForFunction(() =>
          [...document.querySelectorAll('[data-counter-number]')].some((tile) => tile.textContent !== '0'),
        );
        const counted = await page.evaluate(() => performance.now());
        times.push([drawn, counted]);
        size = bytes.get('KitsWithLocations') ?? size;
        await context.close();
      }
      report(
        'page load -> home drawn',
        rate,
        median(times.map((t) => t[0])),
        0,
        `counters at ${median(times.map((t) => t[1])).toFixed(0)} ms; counters' reply ${(size / 1024).toFixed(0)} KiB`,
      );
    }
  }
} finally {
  await browser.close();
  await server.close();
  await dist.close();
  await floors.close();
}
