#!/usr/bin/env node
// Where the processor goes in one of the speed measurements: a CPU profile over CDP of that step,
// summed by function (self time and the time under it), heaviest first.
//   node tools/speed-bench/profile.mjs <month|kits-open|kits-scroll|kits-search|visit:PATH|revisit:PATH|type:PATH> [--dist dist]
//     [--rate 4] [--top 40] [--out profile.cpuprofile] [--field 'input[name="name"]']
// Build the page unminified for readable names: vite build --minify false --outDir /tmp/dist-profile.
import { writeFile } from 'node:fs/promises';
import { join, resolve } from 'node:path';
import { parseArgs } from 'node:util';
import { chromium } from 'playwright-core';
import { startStaticServer } from '../../tests/e2e/support/static-server.mjs';
import { seedKits, seedSurgeries } from '../../tests/server/bulk-data.mjs';
import { startTestServer } from '../../tests/server/server.mjs';
import { baseChromiumFlags, chromiumPath } from '../../tests/e2e/support/chromium-flags.mjs';
import { authUser } from './signed-in.mjs';

const root = new URL('../..', import.meta.url).pathname;
const { values, positionals } = parseArgs({
  allowPositionals: true,
  options: {
    dist: { type: 'string', default: join(root, 'dist') },
    rate: { type: 'string', default: '4' },
    top: { type: 'string', default: '40' },
    out: { type: 'string', default: '' },
    callers: { type: 'string', default: '' },
    grep: { type: 'string', default: '' },
    field: { type: 'string', default: 'input[name="name"]' },
    timeline: { type: 'boolean', default: false },
    kits: { type: 'string', default: '2000' },
    surgeries: { type: 'string', default: '2000' },
  },
});
const step = positionals[0] ?? 'month';

const dist = await startStaticServer(resolve(values.dist));
const server = await startTestServer();
seedKits(server.data, Number(values.kits));
seedSurgeries(server.data, Number(values.surgeries));
const browser = await chromium.launch({ executablePath: chromiumPath, args: baseChromiumFlags });

function waitFor(selector) {
  return new Promise((done) => {
    const check = () => {
      if (!document.querySelector(selector)) return false;
      observer.disconnect();
      requestAnimationFrame(() => setTimeout(done, 0));
      return true;
    };
    const observer = new MutationObserver(check);
    observer.observe(document, { subtree: true, childList: true, attributes: true });
    check();
  });
}

try {
  const context = await browser.newContext({ viewport: { width: 1080, height: 1920 } });
  const page = await context.newPage();
  const cdp = await context.newCDPSession(page);
  await cdp.send('Emulation.setCPUThrottlingRate', { rate: Number(values.rate) });
  await page.addInitScript(() => {
    window.__quarnBridge = {
      invoke: async (cmd) => {
        if (cmd === 'read_quarn_config') return { name: 'Quiosque de medida' };
        if (cmd === 'plugin:app|version') return '3.0.0';
        throw `Command ${cmd} not found`;
      },
    };
  });
  await page.goto(`${dist.url}/__blank`);
  await page.evaluate(
    ({ address, user }) => {
      localStorage.setItem('quarn_config', JSON.stringify({ serverAddress: address }));
      sessionStorage.setItem('authUser', JSON.stringify(user));
    },
    { address: server.url, user: authUser },
  );
  await cdp.send('Profiler.enable');
  await cdp.send('Profiler.setSamplingInterval', { interval: 200 });

  // The server's part: each operation's request and reply, from the start of the step.
  let start = Date.now();
  const requests = [];
  page.on('requestfinished', (request) => {
    const operation = request.postDataJSON?.()?.operationName;
    if (!operation) return;
    const timing = request.timing();
    const sent = timing.startTime - start;
    requests.push(`${operation}: sent ${sent.toFixed(0)}, reply ${(sent + timing.responseEnd).toFixed(0)} ms`);
  });
  const measure = async (work) => {
    await cdp.send('Profiler.start');
    start = Date.now();
    requests.length = 0;
    await work();
    const took = Date.now() - start;
    const { profile } = await cdp.send('Profiler.stop');
    return { profile, took };
  };
  const openKits = async () => {
    await page.goto(`${dist.url}/dashboard`);
    await page.evaluate(waitFor, '[data-dashboard-card="arsenal"] [data-dashboard-figure]');
    await page.waitForFunction(() =>
      /\//.test(document.querySelector('[data-dashboard-card="arsenal"] [data-dashboard-figure]')?.textContent ?? ''),
    );
  };

  let result;
  if (step === 'month') {
    result = await measure(async () => {
      await page.goto(`${dist.url}/surgery/schedule`);
      await page.evaluate(waitFor, '.surgery-event');
    });
  } else if (step === 'kits-open') {
    await openKits();
    result = await measure(() =>
      page.evaluate((waitFor) => {
        document.querySelector('[data-dashboard-card="arsenal"]').click();
        return new Function(`return (${waitFor})`)()('[data-kit-row]');
      }, waitFor.toString()),
    );
  } else if (step === 'kits-scroll' || step === 'kits-search') {
    await openKits();
    await page.locator('[data-dashboard-card="arsenal"]').click();
    await page.evaluate(waitFor, '[data-kit-row]');
    if (step === 'kits-scroll')
      result = await measure(() =>
        page.evaluate(
          () =>
            new Promise((done) => {
              let frames = 0;
              const start = performance.now();
              const next = () => {
                frames++;
                window.scrollBy(0, 60);
                if (performance.now() - start < 3000) requestAnimationFrame(next);
                else done(frames);
              };
              requestAnimationFrame(next);
            }),
        ),
      );
    else {
      await page.locator('input[type="search"]').click();
      result = await measure(async () => {
        await page.keyboard.type('1');
        await page.evaluate(() => new Promise((done) => requestAnimationFrame(() => setTimeout(done, 0))));
        await page.waitForTimeout(500);
      });
    }
  } else if (step.startsWith('visit:') || step.startsWith('revisit:')) {
    const go = (path, idx) =>
      page.evaluate(
        ({ path, idx }) => {
          history.pushState({ usr: null, key: `p${idx}`, idx }, '', path);
          window.dispatchEvent(new PopStateEvent('popstate', { state: history.state }));
        },
        { path, idx },
      );
    const path = step.slice(step.indexOf(':') + 1);
    await page.goto(`${dist.url}/home`);
    await page.evaluate(waitFor, '[data-home-page]');
    await page.waitForTimeout(1000 * Number(values.rate));
    // A second visit: the screen has been shown once and the operator went back home.
    if (step.startsWith('revisit:')) {
      await go(path, 1);
      await page.waitForTimeout(3000);
      await go('/home', 2);
      await page.evaluate(waitFor, '[data-home-page]');
      await page.waitForTimeout(1000);
    }
    result = await measure(async () => {
      await go(path, 3);
      await page.waitForTimeout(3000);
    });
  } else if (step.startsWith('type:')) {
    // Ten keys into a field of the screen, as a person types them.
    await page.goto(`${dist.url}${step.slice('type:'.length)}`);
    if (step.includes('/register/')) {
      await page.evaluate(waitFor, '[data-without-qr]');
      await page.locator('[data-without-qr]').click();
    }
    await page.evaluate(waitFor, values.field);
    await page.locator(values.field).first().click();
    result = await measure(async () => {
      await page.keyboard.type('abcdefghij', { delay: 150 * Number(values.rate) });
      await page.evaluate(() => new Promise((done) => requestAnimationFrame(() => setTimeout(done, 0))));
    });
  } else throw new Error(`unknown step ${step}`);

  const { profile, took } = result;
  if (values.out) await writeFile(values.out, JSON.stringify(profile));
  const byId = new Map(profile.nodes.map((node) => [node.id, node]));
  const parent = new Map();
  for (const node of profile.nodes) for (const child of node.children ?? []) parent.set(child, node.id);
  const selfTime = new Map();
  const gaps = profile.timeDeltas;
  profile.samples.forEach((id, index) => selfTime.set(id, (selfTime.get(id) ?? 0) + (gaps[index] ?? 0) / 1000));
  const nameOf = (node) => {
    const { functionName, url, lineNumber } = node.callFrame;
    return `${functionName || '(anonymous)'} ${url.split('/').pop()}:${lineNumber + 1}`;
  };
  const self = new Map();
  const total = new Map();
  for (const [id, time] of selfTime) {
    const name = nameOf(byId.get(id));
    self.set(name, (self.get(name) ?? 0) + time);
    const seen = new Set();
    for (let at = id; at !== undefined; at = parent.get(at)) {
      const above = nameOf(byId.get(at));
      if (seen.has(above)) continue;
      seen.add(above);
      total.set(above, (total.get(above) ?? 0) + time);
    }
  }
  const top = Number(values.top);
  console.log(`${step} at ${values.rate}x: ${took} ms`);
  for (const line of requests) console.log(`  ${line}`);
  console.log('-- self time');
  for (const [name, time] of [...self].sort((a, b) => b[1] - a[1]).slice(0, top))
    console.log(`${time.toFixed(0).padStart(7)} ms  ${name}`);
  console.log('-- total time');
  const kept = values.grep ? [...total].filter(([name]) => new RegExp(values.grep).test(name)) : [...total];
  for (const [name, time] of kept.sort((a, b) => b[1] - a[1]).slice(0, top))
    console.log(`${time.toFixed(0).padStart(7)} ms  ${name}`);
  // What ran when: per 250 ms of the step, the page's own function deepest on the stack most often.
  if (values.timeline) {
    const buckets = new Map();
    let clock = 0;
    profile.samples.forEach((id, index) => {
      clock += (gaps[index] ?? 0) / 1000;
      const slot = Math.floor(clock / 250);
      const chain = [];
      for (let at = id; at !== undefined; at = parent.get(at)) chain.push(nameOf(byId.get(at)));
      const own = chain.find((name) => /\.js:/.test(name) && !/react-/.test(name)) ?? chain[0];
      const bucket = buckets.get(slot) ?? new Map();
      bucket.set(own, (bucket.get(own) ?? 0) + 1);
      buckets.set(slot, bucket);
    });
    console.log('-- timeline');
    for (const [slot, bucket] of [...buckets].sort((a, b) => a[0] - b[0])) {
      const top = [...bucket].sort((a, b) => b[1] - a[1]).slice(0, 3);
      console.log(
        `${String(slot * 250).padStart(6)} ms  ${top.map(([name, count]) => `${name} (${count})`).join(', ')}`,
      );
    }
  }
  // The call paths that lead to a named function, with the time spent under it on each.
  if (values.callers) {
    const paths = new Map();
    for (const [id, time] of selfTime) {
      const chain = [];
      for (let at = id; at !== undefined; at = parent.get(at)) chain.push(nameOf(byId.get(at)));
      const hit = chain.findIndex((name) => name.startsWith(`${values.callers} `));
      if (hit < 0) continue;
      const path = chain.slice(hit, hit + 8).join(' < ');
      paths.set(path, (paths.get(path) ?? 0) + time);
    }
    console.log(`-- paths to ${values.callers}`);
    for (const [path, time] of [...paths].sort((a, b) => b[1] - a[1]).slice(0, 15))
      console.log(`${time.toFixed(0).padStart(7)} ms  ${path}`);
  }
  await context.close();
} finally {
  await browser.close();
  await server.close();
  await dist.close();
}
