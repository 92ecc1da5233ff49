#!/usr/bin/env node
// One full inspection in the real kiosk window, driven through the page: the kit's code read, its
// checklist ticked, the kit weighed on the simulated scale, its tag printed to a raw queue of a
// private cupsd. The queue's file must receive the tag's ZPL and the server the inspection.
import { spawn } from 'node:child_process';
import {
  accessSync,
  chmodSync,
  constants,
  existsSync,
  mkdirSync,
  mkdtempSync,
  readFileSync,
  rmSync,
  symlinkSync,
  writeFileSync,
} from 'node:fs';
import { createConnection } from 'node:net';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { parseArgs } from 'node:util';
import { authUserFixture } from '../../e2e/support/auth-user.mjs';
import { startTestServer } from '../../server/server.mjs';

const { values: options } = parseArgs({ options: { build: { type: 'string' }, dist: { type: 'string' } } });
const build = options.build;
const dist = options.dist;
const work = mkdtempSync(join(tmpdir(), 'quarn-kiosk-'));
const children = [];
const fail = (message) => {
  console.error(`FAILED: ${message}`);
  process.exitCode = 1;
};

// Waits for a condition the processes reach, checking often, up to a bound that only a hang meets.
async function until(what, check, seconds = 60) {
  const deadline = Date.now() + seconds * 1000;
  for (;;) {
    const value = await check();
    if (value) return value;
    if (Date.now() > deadline) throw new Error(`gave up waiting for ${what}`);
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
}

function started(program, args, env = {}) {
  const child = spawn(program, args, { env: { ...process.env, ...env }, stdio: ['ignore', 'pipe', 'pipe'] });
  const output = { text: '' };
  child.stdout.on('data', (chunk) => (output.text += chunk));
  child.stderr.on('data', (chunk) => (output.text += chunk));
  children.push(child);
  return { child, output };
}

const socketOpen = (path) =>
  new Promise((resolve) => {
    const socket = createConnection(path);
    socket.on('connect', () => (socket.destroy(), resolve(true)));
    socket.on('error', () => resolve(false));
  });

// A raw queue has no filters and cupsd copies nothing itself to a file: device, so a backend of
// our own receives the job's bytes as a device backend does and writes them where DEVICE_URI says.
const tagBackend = `#!/bin/sh
[ $# -eq 0 ] && { echo 'direct tagfile "Unknown" "Kit tag file"'; exit 0; }
out=\${DEVICE_URI#tagfile:}
if [ -n "$6" ]; then cat -- "$6" >"$out.part"; else cat >"$out.part"; fi || exit 1
mv -f -- "$out.part" "$out"
`;

async function startCups() {
  const cupsd = ['/usr/sbin/cupsd', '/usr/local/sbin/cupsd'].find((path) => {
    try {
      accessSync(path, constants.X_OK);
      return true;
    } catch {
      return false;
    }
  });
  if (!cupsd) throw new Error('cupsd is not installed here (Debian package cups-daemon)');
  const root = join(work, 'cups');
  for (const sub of ['conf', 'spool/tmp', 'cache', 'state', 'log', 'tmp', 'bin/backend'])
    mkdirSync(join(root, sub), { recursive: true });
  // The scheduler starts every program through its own daemon/cups-exec.
  symlinkSync(join(dirname(dirname(cupsd)), 'lib/cups/daemon'), join(root, 'bin/daemon'));
  writeFileSync(join(root, 'bin/backend/tagfile'), tagBackend);
  // Owner-only, so a root scheduler runs it as root and it can write into our private folder.
  chmodSync(join(root, 'bin/backend/tagfile'), 0o700);
  const socket = join(root, 'cupsd.sock');
  const output = join(root, 'zebra.out');
  const group = readFileSync('/etc/group', 'utf8')
    .split('\n')
    .map((line) => line.split(':'))
    .find((fields) => Number(fields[2]) === process.getgid())?.[0];
  writeFileSync(
    join(root, 'conf/cupsd.conf'),
    `Listen ${socket}\nLogLevel info\nWebInterface No\nBrowsing No\nDefaultAuthType None\n` +
      '<Location />\nOrder allow,deny\nAllow all\n</Location>\n<Policy default>\n<Limit All>\nOrder deny,allow\n</Limit>\n</Policy>\n',
  );
  writeFileSync(
    join(root, 'conf/cups-files.conf'),
    `ServerRoot ${root}/conf\nServerBin ${root}/bin\nRequestRoot ${root}/spool\nTempDir ${root}/spool/tmp\n` +
      `CacheDir ${root}/cache\nStateDir ${root}/state\nErrorLog ${root}/log/error_log\nAccessLog ${root}/log/access_log\n` +
      `PageLog ${root}/log/page_log\nPrintcap ${root}/state/printcap\nSystemGroup ${group ?? process.getgid()}\n`,
  );
  // A queue without a driver is raw: the job's bytes reach the device unchanged.
  writeFileSync(
    join(root, 'conf/printers.conf'),
    `<Printer zebra>\nInfo Zebra kit tags\nDeviceURI tagfile:${output}\nState Idle\nAccepting Yes\nShared Yes\n</Printer>\n`,
  );
  started(cupsd, ['-f', '-c', `${root}/conf/cupsd.conf`, '-s', `${root}/conf/cups-files.conf`]);
  await until('cupsd to listen', () => socketOpen(socket), 15);
  return { socket, output, tmp: join(root, 'tmp'), log: join(root, 'log/error_log') };
}

// An empty scale for the sensor check, the kit for its weighing, then empty again once it is taken off.
async function startScale() {
  const sim = started(join(build, 'quarn-sim-scale'), ['weight 0', 'weight 500.3', 'weight 0']);
  const port = await until('the simulated scale', () => /^(\/dev\/\S+)/m.exec(sim.output.text)?.[1], 15);
  return { port, sim };
}

const authUser = authUserFixture();

// Runs in the kiosk's own page before its script: signs in, opens the full inspection, then plays
// the operator and the code reader, and prints one RESULT line on the console.
function driver(user, settings) {
  sessionStorage.setItem('authUser', JSON.stringify(user));
  // As a kiosk that has run before: the page keeps the settings of its last start.
  localStorage.setItem('quarn_config', JSON.stringify(settings));
  history.replaceState(null, '', '/inspection-full');
  const report = (result) => console.log('QUARN-KIOSK ' + JSON.stringify(result));
  let step = 'start';
  const $ = (selector) => document.querySelector(selector);
  const $$ = (selector) => [...document.querySelectorAll(selector)];
  const until = (what, check, seconds = 60) =>
    new Promise((resolve, reject) => {
      step = what;
      console.log('QUARN-STEP ' + what);
      const deadline = Date.now() + seconds * 1000;
      const poll = () => {
        const value = check();
        if (value) return resolve(value);
        if (Date.now() > deadline) return reject(new Error(`gave up waiting for ${what}`));
        setTimeout(poll, 50);
      };
      poll();
    });
  const heading = (text) => $$('h1, h2, h3, h4, [role="heading"]').find((h) => h.textContent.trim() === text);
  // The code reader types like a keyboard and ends with Enter.
  const frame = () => new Promise((resolve) => requestAnimationFrame(() => resolve()));
  const read = async (code) => {
    // The reader starts listening in an effect after the screen that shows it has painted.
    await frame();
    await frame();
    for (const key of [...code, 'Enter']) window.dispatchEvent(new KeyboardEvent('keyup', { key, bubbles: true }));
  };
  const ticked = () =>
    $$(
      '[data-kit-checklist] [role="checkbox"][aria-checked="true"], [data-kit-checklist] input[type="checkbox"]:checked',
    ).length;
  const next = () => $('[data-step-next]');
  (async () => {
    await until('the read step', () => heading('Leia o código do Material'));
    await read('VD-1005');
    await until('the checklist with its package ticked', () => $('[data-kit-checklist]') && ticked() === 1);
    await read('VD-1005-2');
    await until('the second item ticked', () => ticked() === 2);
    await read('VD-1005-3');
    await until('the third item ticked', () => ticked() === 3);
    const gauze = await until('the uncoded item', () =>
      $$('[data-kit-checklist] [data-checklist-row]').find((row) => row.textContent.includes('Gaze Dobrada')),
    );
    gauze.click();
    await until('all four ticked', () => $('[data-bottom-hint]')?.textContent === '4 itens selecionados de 4 Itens');
    // The count shows a render before the step enables its button: a press in between is lost.
    await until('the next button enabled', () => next() && !next().disabled);
    next().click();
    await until(
      'the kit weighed within its tolerance',
      () => $('[data-result-step="kit"][data-status-color="green"]'),
      90,
    );
    await until('the print button', () => next()?.textContent === 'Imprimir QR Code' && !next().disabled);
    next().click();
    const printer = await until('the queue among the printers', () => $('[data-printer="zebra"]'));
    printer.click();
    await until('the print done', () => heading('Impressão Concluída'), 60);
    report({ ok: true });
  })().catch((error) =>
    report({ ok: false, step, error: String(error), text: document.body.innerText.slice(0, 1500) }),
  );
}

let server;
try {
  if (!existsSync(join(dist, 'index.html'))) throw new Error(`no built page in ${dist}`);
  server = await startTestServer();
  const cups = await startCups();
  const scale = await startScale();

  const home = join(work, 'home');
  mkdirSync(join(home, 'quarn'), { recursive: true });
  const settings = { name: 'Quiosque de teste', serverAddress: server.url, qrCodePrefix: 'VD', scalePort: scale.port };
  writeFileSync(join(home, 'quarn', 'quarn.config.json'), JSON.stringify(settings));
  // The kiosk's own page with the operator's script ahead of the page's own.
  const index = readFileSync(join(dist, 'index.html'), 'utf8');
  const page = join(work, 'index.html');
  writeFileSync(
    page,
    index.replace(
      '<head>',
      () => `<head><script>(${driver})(${JSON.stringify(authUser)}, ${JSON.stringify(settings)});</script>`,
    ),
  );

  const kiosk = started(join(build, 'quarn-test-host'), [], {
    LOCALAPPDATA: home,
    QUARN_TEST_PAGE: page,
    CUPS_SERVER: cups.socket,
    QUARN_PRINTER_BACKEND: 'cups',
    TMPDIR: cups.tmp,
  });
  const exited = new Promise((resolve) => kiosk.child.on('exit', (code) => resolve(`the kiosk exited with ${code}`)));
  const result = await Promise.race([
    until('the page to report', () => /QUARN-KIOSK (\{.*\})/.exec(kiosk.output.text)?.[1], 200).then(
      JSON.parse,
      (error) => ({ ok: false, error: String(error) }),
    ),
    exited.then((why) => ({ ok: false, error: why })),
  ]);
  if (!result.ok) {
    fail(
      `the inspection stopped at "${result.step}": ${result.error}\n${result.text ?? ''}\n--- kiosk:\n${kiosk.output.text.slice(-3000)}`,
    );
  } else {
    const zpl = await until(
      'the queue to write the tag',
      () => existsSync(cups.output) && readFileSync(cups.output, 'latin1'),
      30,
    ).catch(() => '');
    if (!/^\^XA[\s\S]*\^GFA,\d+,\d+,\d+,[\s\S]+\^XZ\s*$/.test(zpl))
      fail(
        `the queue's file holds no tag: ${JSON.stringify(zpl.slice(0, 200))}\n${existsSync(cups.log) ? readFileSync(cups.log, 'utf8').slice(-2000) : ''}`,
      );
    const inspections = JSON.stringify(server.data.inspections);
    if (inspections !== JSON.stringify([{ document: 'InspectKit', id: 1005, success: true, generateFlow: true }]))
      fail(`the server recorded ${inspections}`);
    const tags = JSON.stringify(server.data.printedTags);
    if (tags !== JSON.stringify([{ entity: 'Kit', id: 1005 }])) fail(`the server recorded the tags ${tags}`);
    const requests = (scale.sim.output.text.match(/^request /gm) ?? []).length;
    if (requests < 2) fail(`the scale saw ${requests} requests: the kit was not weighed on it`);
    if (!process.exitCode)
      console.log(
        `a full inspection in the real window: tag of ${zpl.length} bytes on the queue, ${requests} scale requests`,
      );
  }
} catch (error) {
  fail(String(error?.stack ?? error));
} finally {
  for (const child of children.reverse()) child.kill('SIGTERM');
  await Promise.all(
    children.map((child) =>
      child.exitCode === null && child.signalCode === null ? new Promise((resolve) => child.on('exit', resolve)) : null,
    ),
  );
  await server?.close();
  rmSync(work, { recursive: true, force: true });
}
