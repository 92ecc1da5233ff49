#!/usr/bin/env node
// The sign-in screen that comes built into the page, in the real kiosk window: drawn from the page
// alone, then taken over by the page's script without an error, after which it takes input.
import { spawn } from 'node:child_process';
import { existsSync, mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { parseArgs } from 'node:util';
import { startTestServer } from '../../server/server.mjs';

const { values: options } = parseArgs({ options: { build: { type: 'string' }, dist: { type: 'string' } } });
const work = mkdtempSync(join(tmpdir(), 'quarn-first-screen-'));
const fail = (message) => {
  console.error(`FAILED: ${message}`);
  process.exitCode = 1;
};

// Runs in the kiosk's page ahead of the page's own script, and prints one RESULT line on the console.
function observer() {
  const errors = [];
  addEventListener('error', (event) => errors.push(String(event.message)));
  addEventListener('unhandledrejection', (event) => errors.push(String(event.reason)));
  const seen = { before: false };
  const report = (result) => console.log('QUARN-FIRST-SCREEN ' + JSON.stringify(result));
  const check = () => {
    const root = document.getElementById('root');
    const field = document.querySelector('#root input[name="username"]');
    // Before any module has run: what the page brought by itself.
    if (field && root.hasAttribute('data-prerendered')) seen.before = true;
    if (!field || root.hasAttribute('data-prerendered')) return setTimeout(check, 5);
    // Typed the way the on-screen keyboard and a reader do: into the field, with an input event.
    const setValue = Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, 'value').set;
    setValue.call(field, 'enfermeira');
    field.dispatchEvent(new Event('input', { bubbles: true }));
    // Then the form's own check: the empty password is refused, the filled name is not.
    document.querySelector('#root button[type="submit"]').click();
    const refused = () =>
      !!document.querySelector('[data-field="password"] [data-field-error]') &&
      !document.querySelector('[data-field="username"] [data-field-error]');
    const deadline = Date.now() + 20_000;
    const settle = () => {
      if (!refused() && Date.now() < deadline) return setTimeout(settle, 20);
      report({
        before: seen.before,
        inert: root.hasAttribute('inert') || root.hasAttribute('aria-disabled'),
        heading: document.querySelector('#root h1')?.textContent,
        typed: field.value,
        refused: refused(),
        errors,
      });
    };
    settle();
  };
  document.addEventListener('readystatechange', check, { once: true });
}

let server;
let kiosk;
try {
  const index = join(options.dist, 'index.html');
  if (!existsSync(index)) throw new Error(`no built page in ${options.dist}`);
  server = await startTestServer();
  const home = join(work, 'home');
  mkdirSync(join(home, 'quarn'), { recursive: true });
  writeFileSync(
    join(home, 'quarn', 'quarn.config.json'),
    JSON.stringify({ name: 'Quiosque de teste', serverAddress: server.url }),
  );
  const page = join(work, 'index.html');
  writeFileSync(
    page,
    readFileSync(index, 'utf8').replace('<head>', () => `<head><script>(${observer})();</script>`),
  );
  kiosk = spawn(join(options.build, 'quarn-test-host'), [], {
    env: { ...process.env, LOCALAPPDATA: home, QUARN_TEST_PAGE: page },
    stdio: ['ignore', 'pipe', 'pipe'],
  });
  let output = '';
  kiosk.stdout.on('data', (chunk) => (output += chunk));
  kiosk.stderr.on('data', (chunk) => (output += chunk));
  const exited = new Promise((resolve) => kiosk.on('exit', (code) => resolve(code)));
  const reported = new Promise((resolve) => {
    const look = () => {
      const line = /QUARN-FIRST-SCREEN (\{.*\})/.exec(output)?.[1];
      if (line) resolve(JSON.parse(line));
      else if (kiosk.exitCode === null) setTimeout(look, 50);
    };
    look();
  });
  // Bounded only so that a hang ends with what the window printed.
  const hung = new Promise((resolve) => setTimeout(() => resolve({ hung: true }), 120_000).unref());
  const result = await Promise.race([reported, exited.then((code) => ({ exited: code })), hung]);
  const expected = { before: true, inert: false, heading: 'Entrar', typed: 'enfermeira', refused: true, errors: [] };
  if (JSON.stringify(result) !== JSON.stringify(expected))
    fail(`the window reported ${JSON.stringify(result)}, not ${JSON.stringify(expected)}\n${output.slice(-3000)}`);
  else console.log('the sign-in screen built into the page was drawn, taken over and took input');
} catch (error) {
  fail(String(error?.stack ?? error));
} finally {
  if (kiosk && kiosk.exitCode === null) {
    kiosk.kill('SIGTERM');
    await new Promise((resolve) => kiosk.on('exit', resolve));
  }
  await server?.close();
  rmSync(work, { recursive: true, force: true });
}
