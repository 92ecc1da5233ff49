#!/usr/bin/env node
// Face detection benchmark. A still picture of an enrolled face goes through the page's own face
// engine chunk (backend, models, warm-up, passes) in headless Chromium and in the real window
// (build/quarn-test-host showing a test page), one browser alone and four at once; the face screen
// itself in Chromium with the fake camera (first hint after the picture shows); and the processor time
// of the face screen's animated oval against the same screen with its animations held still.
// Expects a built tree and a display (tools/face-bench/run.sh).
import { execFileSync, spawn } from 'node:child_process';
import { mkdtempSync, readdirSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { chromium } from 'playwright-core';
import { cameraArgs, faceStill } from '../../tests/e2e/support/face-video.mjs';
import { startStaticServer } from '../../tests/e2e/support/static-server.mjs';
import { startTestServer } from '../../tests/server/server.mjs';
import { baseChromiumFlags } from '../../tests/e2e/support/chromium-flags.mjs';

const root = new URL('../..', import.meta.url).pathname;
const chromiumFlags = baseChromiumFlags;
const rounds = Number(process.env.QUARN_BENCH_ROUNDS ?? 3);
const work = mkdtempSync(join(tmpdir(), 'velora-face-bench-'));
process.once('exit', () => rmSync(work, { recursive: true, force: true }));

const engineChunk = readdirSync(join(root, 'dist/assets')).find((name) => /^faceEngine-.*\.js$/.test(name));
if (!engineChunk) throw new Error('dist/assets has no faceEngine chunk: build the page first');

// The bench page: the still picture inline (the real window serves nothing but the page's own
// files), the engine chunk from the page's assets, one BENCH line on the console. With `together`
// (a time on the wall clock), ten more passes start at that time: browsers started at once reach
// their passes at different times, each while the others still load, so the passes of four at
// once are also measured with all four passing side by side.
function benchPage({ warm, passes, together = 0 }) {
  const still = readFileSync(faceStill('enrolled')).toString('base64');
  return `<!doctype html><html><head><meta charset="utf-8"><title>face pass</title></head><body>
<img id="still" alt="" src="data:image/jpeg;base64,${still}">
<script type="module">
try {
  const still = document.getElementById('still');
  await still.decode();
  const face = await import('/assets/${engineChunk}');
  const engine = await face.startFaceEngine(0);
  const loaded = performance.now();
  if (${warm}) await face.warmUp(768);
  const ready = performance.now();
  const simd = WebAssembly.validate(new Uint8Array([0, 97, 115, 109, 1, 0, 0, 0, 1, 4, 1, 96, 0, 0, 3, 2, 1, 0, 10, 9, 1, 7, 0, 65, 0, 253, 15, 26, 11]));
  const times = [];
  let first;
  for (let i = 0; i < ${passes}; i++) {
    const start = performance.now();
    // A whole pass over an accepted face: the detector, then its landmarks and descriptor.
    const detection = await engine.detect(still);
    const found = detection && (await engine.describe(still, detection));
    times.push(performance.now() - start);
    if (i === 0) first = { at: performance.now(), found };
  }
  const late = ${together} > 0 && Date.now() > ${together};
  await new Promise((resolve) => setTimeout(resolve, Math.max(0, ${together} - Date.now())));
  const together = [];
  for (let i = 0; i < (${together} > 0 ? 10 : 0); i++) {
    const start = performance.now();
    const detection = await engine.detect(still);
    if (detection) await engine.describe(still, detection);
    together.push(performance.now() - start);
  }
  const box = first.found?.detection.box;
  console.log('BENCH ' + JSON.stringify({
    backend: engine.backend + (engine.backend === 'wasm' && simd ? ' with SIMD' : ''), loadedMs: loaded, warmUpMs: ready - loaded,
    firstResultMs: first.at, passesMs: times, togetherMs: together, late,
    face: box ? { score: first.found.detection.score, ratio: (box.width * box.height) / (768 * 768) } : null,
  }));
} catch (error) {
  console.log('BENCH ' + JSON.stringify({ error: String(error) }));
}
</script></body></html>`;
}

const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted.length ? sorted[Math.floor(sorted.length / 2)] : NaN;
};
const ms = (value) => `${Math.round(value).toLocaleString('en-US')} ms`.padStart(10);

/** Summary of bench-page runs: engine ready, first pass, warm pass median, first result. */
function summary(runs) {
  for (const run of runs) if (run.error) throw new Error(`a bench page failed: ${run.error}`);
  return {
    backend: [...new Set(runs.map((run) => run.backend))].join('/'),
    loaded: median(runs.map((run) => run.loadedMs)),
    warmUp: median(runs.map((run) => run.warmUpMs)),
    first: median(runs.map((run) => run.passesMs[0])),
    warm: median(runs.flatMap((run) => run.passesMs.slice(1))),
    result: median(runs.map((run) => run.firstResultMs)),
    found: runs.every((run) => run.face && run.face.score >= 0.5),
    together: median(runs.flatMap((run) => run.togetherMs)),
    late: runs.some((run) => run.late),
  };
}

// ---- Processor time of a process and its descendants, from /proc.
const ticks = Number(execFileSync('getconf', ['CLK_TCK']).toString().trim());
function treeCpuSeconds(pid) {
  const parents = new Map();
  const used = new Map();
  for (const entry of readdirSync('/proc')) {
    if (!/^\d+$/.test(entry)) continue;
    try {
      const stat = readFileSync(`/proc/${entry}/stat`, 'utf8');
      const fields = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
      parents.set(Number(entry), Number(fields[1]));
      used.set(Number(entry), Number(fields[11]) + Number(fields[12]));
    } catch {
      // Gone meanwhile.
    }
  }
  let total = 0;
  for (const [process, time] of used) {
    for (let at = process; at > 1; at = parents.get(at) ?? 0) {
      if (at === pid) {
        total += time;
        break;
      }
    }
  }
  return total / ticks;
}

// ---- Headless Chromium.
const dist = await startStaticServer(join(root, 'dist'));
const server = await startTestServer();

async function withBrowser(args, body) {
  const browserServer = await chromium.launchServer({ executablePath: '/usr/bin/chromium', args });
  const browser = await chromium.connect(browserServer.wsEndpoint());
  try {
    return await body(browser, browserServer.process().pid);
  } finally {
    await browser.close();
    await browserServer.close();
  }
}

async function kioskPage(browser) {
  const page = await browser.newPage();
  await page.addInitScript(() => {
    window.__quarnBridge = {
      invoke: async (cmd) => (cmd === 'read_quarn_config' ? {} : Promise.reject(`Command ${cmd} not found`)),
    };
  });
  await page.goto(`${dist.url}/__blank`);
  await page.evaluate(
    (address) => localStorage.setItem('quarn_config', JSON.stringify({ serverAddress: address })),
    server.url,
  );
  return page;
}

/** The bench page in a fresh browser; resolves with its BENCH line. */
function chromiumBenchPage(options) {
  return withBrowser(chromiumFlags, async (browser) => {
    const page = await kioskPage(browser);
    await page.route(`${dist.url}/__face-bench`, (route) =>
      route.fulfill({ contentType: 'text/html', body: benchPage(options) }),
    );
    if (options.blockWasm) await page.route('**/wasm/**', (route) => route.abort());
    const line = page.waitForEvent('console', {
      predicate: (message) => message.text().startsWith('BENCH '),
      timeout: 300_000,
    });
    await page.goto(`${dist.url}/__face-bench`);
    return JSON.parse((await line).text().slice(6));
  });
}

/**
 * The face screen with the fake camera on a face too far away (every model runs, no sign-in
 * request pauses detection): picture shown, first hint, time per pass.
 */
function faceScreen() {
  return withBrowser([...chromiumFlags, ...cameraArgs('enrolledFar')], async (browser) => {
    const page = await kioskPage(browser);
    const start = Date.now();
    await page.goto(`${dist.url}/login/face-scan`);
    const oval = page.locator('[data-face-oval]');
    await page.locator('[data-face-oval][data-ready]').waitFor({ timeout: 120_000 });
    const shown = Date.now();
    await page.locator('[data-face-hint]', { hasText: 'Aproxime seu rosto' }).waitFor({ timeout: 120_000 });
    const hinted = Date.now();
    const counted = async () => [Date.now(), Number(await oval.getAttribute('data-face-passes'))];
    const [t0, n0] = await counted();
    await page.waitForTimeout(3000);
    const [t1, n1] = await counted();
    return { shownMs: shown - start, hintMs: hinted - shown, perPassMs: n1 > n0 ? (t1 - t0) / (n1 - n0) : NaN };
  });
}

/** Processor seconds of the browser over `seconds` of the face screen, its detection kept off. */
function ovalCpu({ still, seconds = 5 }) {
  return withBrowser([...chromiumFlags, ...cameraArgs('noFace')], async (browser, pid) => {
    const page = await kioskPage(browser);
    await page.route('**/models/**', (route) => route.abort());
    await page.goto(`${dist.url}/login/face-scan`);
    await page.locator('[data-face-oval][data-ready]').waitFor({ timeout: 120_000 });
    await page.locator('[data-face-oval][data-face-models="failed"]').waitFor({ timeout: 120_000 });
    if (still)
      await page.addStyleTag({
        content: '[data-face-frame], [data-face-frame] * { animation-play-state: paused !important; }',
      });
    const before = treeCpuSeconds(pid);
    await page.waitForTimeout(seconds * 1000);
    return (treeCpuSeconds(pid) - before) / seconds;
  });
}

// ---- The real window.
function quarnBenchPage(options) {
  const page = join(work, `bench-${options.warm ? 'warm' : 'cold'}.html`);
  writeFileSync(page, benchPage(options));
  const home = mkdtempSync(join(work, 'home-'));
  return new Promise((resolve, reject) => {
    const child = spawn(join(root, 'build/quarn-test-host'), [], {
      env: { ...process.env, LOCALAPPDATA: home, QUARN_TEST_PAGE: page },
      stdio: ['ignore', 'pipe', 'pipe'],
    });
    let text = '';
    const timer = setTimeout(() => {
      child.kill();
      reject(new Error('the real window gave no result'));
    }, 300_000);
    const take = (chunk) => {
      text += chunk;
      const match = /BENCH (\{.*\})/.exec(text);
      if (!match) return;
      clearTimeout(timer);
      child.kill();
      resolve(JSON.parse(match[1]));
    };
    child.stdout.on('data', take);
    child.stderr.on('data', take);
    child.on('exit', () => {
      clearTimeout(timer);
      if (!/BENCH \{/.test(text)) reject(new Error(`the real window ended without a result:\n${text.slice(-2000)}`));
    });
  });
}

async function sequential(count, run) {
  const results = [];
  for (let i = 0; i < count; i++) results.push(await run());
  return results;
}
const fourAtOnce = (run) => Promise.all([run(), run(), run(), run()]);
// Time enough for four browsers to start, load and do their first passes on a busy machine.
const sideBySide = (options) => ({ ...options, together: Date.now() + 25_000 });
const warm = { warm: true, passes: 11 };
const cold = { warm: false, passes: 11 };

function printEngine(name, one, coldOne, four) {
  console.log(`${name} (${one.backend}; a still 768 x 768 picture, detector input 416, landmarks, descriptor)`);
  console.log(`                                   alone   four at once   ratio`);
  const row = (label, a, b, goal = '') =>
    console.log(`  ${label.padEnd(32)}${ms(a)}   ${ms(b)}   ${(b / a).toFixed(2).padStart(5)}${goal}`);
  row('models loaded since page start', one.loaded, four.loaded);
  row('warm-up pass on a blank picture', one.warmUp, four.warmUp);
  row('first pass after the warm-up', one.first, four.first);
  row('warm pass (median)', one.warm, four.warm, '   (goal: pass < 300 ms)');
  row('warm pass, all four passing', one.warm, four.together, '   (goal: ratio <= 1.5)');
  row('first result since page start', one.result, four.result);
  console.log(`  ${'first pass without a warm-up'.padEnd(32)}${ms(coldOne.first)}`);
  if (!one.found || !four.found) console.log('  (the face was not found in every run)');
  if (four.late) console.log('  (a browser reached the side-by-side passes late: that row is partly not side by side)');
}

try {
  console.log('== Face detection');
  const alone = summary(await sequential(rounds, () => chromiumBenchPage(warm)));
  const aloneCold = summary(await sequential(1, () => chromiumBenchPage(cold)));
  const chromiumFour = sideBySide(warm);
  const together = summary(await fourAtOnce(() => chromiumBenchPage(chromiumFour)));
  printEngine('headless Chromium', alone, aloneCold, together);
  if (process.env.QUARN_BENCH_FACE_DEFAULT === '1') {
    const fallback = summary([await chromiumBenchPage({ ...cold, blockWasm: true })]);
    console.log(
      `  the library's default backend (${fallback.backend}), for comparison: first pass ${ms(fallback.first).trim()}, warm ${ms(fallback.warm).trim()}`,
    );
  }

  const screenAlone = await sequential(rounds, faceScreen);
  const screenFour = await fourAtOnce(faceScreen);
  const first = (runs) => median(runs.map((run) => run.hintMs));
  const pass = (runs) => median(runs.map((run) => run.perPassMs));
  console.log('headless Chromium, the face screen with the fake camera on a face (too far away)');
  console.log(
    `  first hint after the picture shows ${ms(first(screenAlone))} alone, ${ms(first(screenFour))} four at once, ratio ${(first(screenFour) / first(screenAlone)).toFixed(2)}   (goal: within 2 s)`,
  );
  console.log(
    `  time per pass on the screen        ${ms(pass(screenAlone))} alone, ${ms(pass(screenFour))} four at once, ratio ${(pass(screenFour) / pass(screenAlone)).toFixed(2)}`,
  );

  const animated = median(await sequential(rounds, () => ovalCpu({ still: false })));
  const still = median(await sequential(rounds, () => ovalCpu({ still: true })));
  console.log('headless Chromium, the face screen without detection: processor time of the whole browser');
  console.log(
    `  animated oval ${animated.toFixed(2)} cores, held still ${still.toFixed(2)} cores, ratio ${(animated / still).toFixed(2)}`,
  );

  const windowAlone = summary(await sequential(rounds, () => quarnBenchPage(warm)));
  const windowCold = summary(await sequential(1, () => quarnBenchPage(cold)));
  const windowFourOptions = sideBySide(warm);
  const windowFour = summary(await fourAtOnce(() => quarnBenchPage(windowFourOptions)));
  printEngine('the real window, WebKitGTK', windowAlone, windowCold, windowFour);
} finally {
  await server.close();
  await dist.close();
}
