// The kiosk's own window (WebKitGTK) under the test's virtual display, driven from the test: the
// page it shows carries a small agent ahead of the page's script that asks the test, over a local
// HTTP port, what to run, runs it in the page and sends back what came out. It survives loads: each
// new document's agent asks again.
import { spawn, execFile, type ChildProcess } from 'node:child_process';
import { mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { createServer, type IncomingMessage, type Server, type ServerResponse } from 'node:http';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { promisify } from 'node:util';

const run = promisify(execFile);

interface Command {
  id: number;
  kind: 'eval' | 'open';
  source?: string;
  arg?: unknown;
  path?: string;
  local?: Record<string, string>;
  session?: Record<string, string>;
}

// Runs in the window's page before the page's own script.
function agent(address: string) {
  const load = Math.random().toString(36).slice(2);
  const send = (path: string, body: unknown) =>
    fetch(address + path, { method: 'POST', body: JSON.stringify(body), headers: { 'content-type': 'text/plain' } });
  const loop = async () => {
    for (;;) {
      let command: Command | null = null;
      try {
        const response = await fetch(`${address}/next?load=${load}`, { cache: 'no-store' });
        command = response.status === 200 ? await response.json() : null;
      } catch {
        await new Promise((done) => setTimeout(done, 100));
        continue;
      }
      if (!command) continue;
      if (command.kind === 'open') {
        localStorage.clear();
        sessionStorage.clear();
        for (const [key, value] of Object.entries(command.local ?? {})) localStorage.setItem(key, value);
        for (const [key, value] of Object.entries(command.session ?? {})) sessionStorage.setItem(key, value);
        await send('/done', { id: command.id, ok: true });
        location.replace(command.path!);
        return;
      }
      try {
        const fn = (0, eval)(`(${command.source})`);
        const value = await fn(command.arg);
        await send('/done', { id: command.id, ok: true, value });
      } catch (error) {
        await send('/done', { id: command.id, ok: false, error: String((error as Error)?.stack ?? error) });
      }
    }
  };
  void loop();
}

export interface RealWindow {
  /** Sets the window's size and waits until the page has taken it. */
  size(width: number, height: number): Promise<void>;
  /** Writes the settings file, sets the stores, then loads the path afresh. */
  open(
    path: string,
    stores: { local?: Record<string, unknown>; session?: Record<string, unknown> },
    settings: Record<string, unknown>,
  ): Promise<void>;
  evaluate<A, R>(fn: (arg: A) => R | Promise<R>, arg: A): Promise<R>;
  /** Waits for an element to be drawn, bounded only against a hang. */
  waitFor(selector: string, seconds?: number): Promise<void>;
  screenshot(file: string): Promise<void>;
  output(): string;
  close(): Promise<void>;
}

const TITLE = 'Velora Desk';

/** The simulated scale on a pseudo-terminal, empty: the inspection's sensor check passes. */
async function emptyScale(program: string): Promise<{ port: string; child: ChildProcess }> {
  const child = spawn(program, ['weight 0'], { stdio: ['ignore', 'pipe', 'pipe'] });
  let text = '';
  const port = await new Promise<string>((resolve, reject) => {
    child.stdout!.on('data', (chunk) => {
      text += chunk;
      const found = /^(\/dev\/\S+)/m.exec(text)?.[1];
      if (found) resolve(found);
    });
    child.on('exit', (code) => reject(new Error(`the simulated scale exited with ${code}: ${text}`)));
  });
  return { port, child };
}

export async function openRealWindow(options: {
  program: string;
  x11: string;
  dist: string;
  scale: string;
}): Promise<RealWindow> {
  const work = mkdtempSync(join(tmpdir(), 'quarn-screens-'));
  const scale = await emptyScale(options.scale);
  const queue: Command[] = [];
  const waiting: ServerResponse[] = [];
  const pending = new Map<number, { resolve: (value: unknown) => void; reject: (error: Error) => void }>();
  let arrived: (() => void) | undefined;
  let lastLoad = '';
  let next = 1;

  const flush = () => {
    while (queue.length && waiting.length) {
      const response = waiting.shift()!;
      response.writeHead(200, { 'content-type': 'application/json', 'access-control-allow-origin': '*' });
      response.end(JSON.stringify(queue.shift()));
    }
  };
  const body = (request: IncomingMessage) =>
    new Promise<string>((resolve) => {
      let text = '';
      request.on('data', (chunk) => (text += chunk));
      request.on('end', () => resolve(text));
    });
  const server: Server = createServer(async (request, response) => {
    const url = new URL(request.url ?? '/', 'http://agent');
    if (url.pathname === '/next') {
      const load = url.searchParams.get('load') ?? '';
      if (load !== lastLoad) {
        lastLoad = load;
        arrived?.();
      }
      waiting.push(response);
      // An idle poll ends now and then so that no request outlives the browser's own bound.
      setTimeout(() => {
        const index = waiting.indexOf(response);
        if (index < 0) return;
        waiting.splice(index, 1);
        response.writeHead(204, { 'access-control-allow-origin': '*' });
        response.end();
      }, 20_000).unref();
      flush();
      return;
    }
    if (url.pathname === '/done') {
      const reply = JSON.parse(await body(request));
      response.writeHead(204, { 'access-control-allow-origin': '*' });
      response.end();
      const waiter = pending.get(reply.id);
      pending.delete(reply.id);
      if (reply.ok) waiter?.resolve(reply.value);
      else waiter?.reject(new Error(reply.error));
      return;
    }
    response.writeHead(404, { 'access-control-allow-origin': '*' });
    response.end();
  });
  await new Promise<void>((resolve) => server.listen(0, '127.0.0.1', resolve));
  const port = (server.address() as { port: number }).port;

  const home = join(work, 'home');
  mkdirSync(join(home, 'quarn'), { recursive: true });
  writeFileSync(join(home, 'quarn', 'quarn.config.json'), '{}');
  const page = join(work, 'index.html');
  const index = readFileSync(join(options.dist, 'index.html'), 'utf8');
  writeFileSync(
    page,
    index.replace('<head>', () => `<head><script>(${agent})(${JSON.stringify(`http://127.0.0.1:${port}`)});</script>`),
  );

  let output = '';
  const firstLoad = new Promise<void>((resolve) => (arrived = resolve));
  const kiosk: ChildProcess = spawn(options.program, [], {
    env: { ...process.env, LOCALAPPDATA: home, QUARN_TEST_PAGE: page },
    stdio: ['ignore', 'pipe', 'pipe'],
  });
  kiosk.stdout!.on('data', (chunk) => (output += chunk));
  kiosk.stderr!.on('data', (chunk) => (output += chunk));
  const exited = new Promise<never>((_, reject) =>
    kiosk.on('exit', (code) => reject(new Error(`the kiosk exited with ${code}\n${output.slice(-2000)}`))),
  );
  exited.catch(() => undefined);
  const orExit = <T>(promise: Promise<T>) => Promise.race([promise, exited]);
  await orExit(firstLoad);

  const send = (command: Omit<Command, 'id'>) =>
    orExit(
      new Promise<unknown>((resolve, reject) => {
        const id = next++;
        pending.set(id, { resolve, reject });
        queue.push({ ...command, id });
        flush();
      }),
    );
  const text = (value: unknown) => (typeof value === 'string' ? value : JSON.stringify(value));
  const strings = (stores: Record<string, unknown> = {}) =>
    Object.fromEntries(Object.entries(stores).map(([key, value]) => [key, text(value)]));

  const real: RealWindow = {
    async size(width, height) {
      await run(options.x11, ['size', TITLE, String(width), String(height)]);
      await real.evaluate(
        ({ width, height }) =>
          new Promise<void>((resolve) => {
            const check = () =>
              window.innerWidth === width && window.innerHeight === height
                ? requestAnimationFrame(() => resolve())
                : setTimeout(check, 20);
            check();
          }),
        { width, height },
      );
    },
    async open(path, stores, settings) {
      writeFileSync(join(home, 'quarn', 'quarn.config.json'), JSON.stringify({ ...settings, scalePort: scale.port }));
      const loaded = new Promise<void>((resolve) => (arrived = resolve));
      await send({ kind: 'open', path, local: strings(stores.local), session: strings(stores.session) });
      await orExit(loaded);
    },
    evaluate: (fn, arg) => send({ kind: 'eval', source: fn.toString(), arg }) as never,
    async waitFor(selector, seconds = 30) {
      const found = await real.evaluate(
        ({ selector, seconds }) =>
          new Promise<boolean>((resolve) => {
            const deadline = Date.now() + seconds * 1000;
            const check = () => {
              const element = document.querySelector(selector);
              if (element && element.getClientRects().length > 0) return resolve(true);
              if (Date.now() > deadline) return resolve(false);
              setTimeout(check, 50);
            };
            check();
          }),
        { selector, seconds },
      );
      if (!found) {
        const shown = await real.evaluate(
          () => `${location.pathname}: ${document.body.innerText.slice(0, 600)}`,
          undefined,
        );
        throw new Error(`${selector} never showed in the real window at ${shown}\n${output.slice(-3000)}`);
      }
    },
    async screenshot(file) {
      await run(options.x11, ['shot', TITLE, file]);
    },
    output: () => output,
    async close() {
      for (const response of waiting.splice(0)) response.destroy();
      if (kiosk.exitCode === null && kiosk.signalCode === null) {
        const gone = new Promise((resolve) => kiosk.on('exit', resolve));
        kiosk.kill('SIGTERM');
        await gone;
      }
      if (scale.child.exitCode === null) {
        const gone = new Promise((resolve) => scale.child.on('exit', resolve));
        scale.child.kill('SIGTERM');
        await gone;
      }
      await new Promise((resolve) => server.close(resolve));
      rmSync(work, { recursive: true, force: true });
    },
  };
  return real;
}
