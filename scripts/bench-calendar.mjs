#!/usr/bin/env node
// Calendar benchmark: the month view's time to its first drawn events with 500 surgeries in the month,
// against the same view with 10 (goal: at most 2 times as long).
import { join } from 'node:path';
import { chromium } from 'playwright-core';
import { startStaticServer } from '../tests/e2e/support/static-server.mjs';
import { startTestServer } from '../tests/server/server.mjs';
import { baseChromiumFlags, chromiumPath } from '../tests/e2e/support/chromium-flags.mjs';
import { authUser } from '../tools/speed-bench/signed-in.mjs';

const root = new URL('..', import.meta.url).pathname;
const dist = await startStaticServer(join(root, 'dist'));
const server = await startTestServer();
const browser = await chromium.launch({
  executablePath: chromiumPath,
  args: baseChromiumFlags,
});

function surgeriesInMonth(count) {
  const now = new Date();
  const days = new Date(now.getFullYear(), now.getMonth() + 1, 0).getDate();
  const base = server.data.surgeryRecords[2];
  return Array.from({ length: count }, (_, index) => {
    const start = new Date(now.getFullYear(), now.getMonth(), 1 + (index % days), 7 + (index % 12));
    return {
      ...base,
      id: 1000 + index,
      name: `Cirurgia ${index + 1}`,
      startDate: start.toISOString(),
      endDate: new Date(start.getTime() + 3_600_000).toISOString(),
    };
  });
}

const median = (values) => values.sort((a, b) => a - b)[Math.floor(values.length / 2)];
async function measure(count) {
  server.data.surgeryRecords = surgeriesInMonth(count);
  const times = [];
  for (let run = 0; run < 7; run++) {
    const context = await browser.newContext({ viewport: { width: 1080, height: 1920 } });
    const page = await context.newPage();
    await page.addInitScript(() => {
      window.__quarnBridge = {
        invoke: async (cmd) => (cmd === 'read_quarn_config' ? {} : Promise.reject(`Command ${cmd} not found`)),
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
    await page.goto(`${dist.url}/surgery/schedule`, { waitUntil: 'commit' });
    await page.waitForSelector('.surgery-event', { state: 'visible' });
    // The next frame: the events are painted.
    times.push(await page.evaluate(() => new Promise((done) => requestAnimationFrame(() => done(performance.now())))));
    await context.close();
  }
  return median(times);
}

try {
  const few = await measure(10);
  const many = await measure(500);
  console.log(
    `calendar month view: 10 surgeries ${few.toFixed(0)} ms, 500 surgeries ${many.toFixed(0)} ms, ratio ${(many / few).toFixed(2)} (goal at most 2)`,
  );
} finally {
  await browser.close();
  await server.close();
  await dist.close();
}
