// Fixtures of every end-to-end test: the built page on a free port, a fresh test GraphQL server
// per test, and the fake bridge whose replies a test scripts and whose calls it reads.
import { test as base, expect, type BrowserContext, type Page } from '@playwright/test';
import { existsSync } from 'node:fs';
import { fileURLToPath } from 'node:url';
import { startStaticServer } from './support/static-server.mjs';
import { startTestServer } from '../server/server.mjs';
import { chromiumFlags } from '../../playwright.config';

/** Launch flags of camera tests: `test.use({ launchOptions: cameraLaunchOptions })`. */
export const cameraLaunchOptions = {
  executablePath: '/usr/bin/chromium',
  args: [...chromiumFlags, '--use-fake-ui-for-media-stream', '--use-fake-device-for-media-stream'],
};

const root = fileURLToPath(new URL('../../', import.meta.url));
const fakeBridgeScript = fileURLToPath(new URL('./support/fake-bridge.js', import.meta.url));

export type BridgeReply = { ok: true; value: unknown } | { ok: false; error: string };
export type BridgeHandler = (args: Record<string, unknown>) => unknown | Promise<unknown>;

export class FakeBridge {
  readonly calls: { cmd: string; args: Record<string, unknown> }[] = [];
  private readonly handlers = new Map<string, BridgeHandler>();
  /** What `read_quarn_config` answers; null makes it reject as an unreadable file. */
  nativeSettings: Record<string, unknown> | null = {};

  /** Resolves the command with a value. */
  reply(cmd: string, value: unknown) {
    this.handlers.set(cmd, () => value);
  }
  /** Rejects the command with an error text, as the host does. */
  reject(cmd: string, error: string) {
    this.handlers.set(cmd, () => {
      throw error;
    });
  }
  handle(cmd: string, handler: BridgeHandler) {
    this.handlers.set(cmd, handler);
  }
  callsOf(cmd: string) {
    return this.calls.filter((call) => call.cmd === cmd);
  }

  async answer(cmd: string, args: Record<string, unknown>): Promise<BridgeReply> {
    this.calls.push({ cmd, args });
    const handler = this.handlers.get(cmd);
    try {
      if (handler) return { ok: true, value: (await handler(args)) ?? null };
      if (cmd === 'read_quarn_config') {
        if (this.nativeSettings === null) throw 'Failed to read config file';
        return { ok: true, value: this.nativeSettings };
      }
      throw `Command ${cmd} not found`;
    } catch (error) {
      return { ok: false, error: typeof error === 'string' ? error : String((error as Error)?.message ?? error) };
    }
  }
}

export interface OpenOptions {
  /** Local store entries; objects are written as JSON text. */
  local?: Record<string, unknown>;
  /** Session store entries; objects are written as JSON text. */
  session?: Record<string, unknown>;
}

export interface App {
  url: string;
  /** Sets the browser stores on the app's origin, then opens the path. */
  open(path: string, options?: OpenOptions): Promise<void>;
  /** Kiosk settings pointing at this test's server. */
  settings(extra?: Record<string, unknown>): Record<string, unknown>;
}

type TestServer = Awaited<ReturnType<typeof startTestServer>>;

// What a test's page leaves in the shared browser context, wiped after it.
const STORES = 'cookies,file_systems,indexeddb,local_storage,websql,service_workers,cache_storage';

export const test = base.extend<
  { withBridge: boolean; ownContext: boolean; demo: boolean; bridge: FakeBridge; server: TestServer; app: App },
  { dist: { url: string }; sharedContext: BrowserContext }
>({
  dist: [
    async ({}, use) => {
      if (!existsSync(`${root}dist/index.html`))
        throw new Error('dist/index.html is missing: run `npm run build` first');
      const server = await startStaticServer(`${root}dist`);
      await use(server);
      await server.close();
    },
    { scope: 'worker' },
  ],
  // One browser context per worker, with a page of the app's site kept open in it: each test's page
  // then shares that renderer, so the page's script is fetched and compiled once per worker, not
  // once per test. Each test still gets a page (a tab) of its own, and its stores are wiped after it.
  sharedContext: [
    async ({ browser, dist }, use) => {
      const context = await browser.newContext();
      const keeper = await context.newPage();
      await keeper.goto(`${dist.url}/__blank`);
      await use(context);
      await context.close();
    },
    { scope: 'worker' },
  ],
  /** A context of the test's own: for what is set on the whole context (a clock, a pixel density). */
  ownContext: [false, { option: true }],
  page: async ({ browser, sharedContext, ownContext, deviceScaleFactor }, use) => {
    if (ownContext || deviceScaleFactor !== undefined) {
      const context = await browser.newContext({ deviceScaleFactor });
      await use(await context.newPage());
      await context.close();
      return;
    }
    const page = await sharedContext.newPage();
    const origins = new Set<string>();
    page.on('framenavigated', (frame) => {
      const { origin } = new URL(frame.url());
      if (origin.startsWith('http')) origins.add(origin);
    });
    await use(page);
    await page.close();
    await sharedContext.clearCookies();
    const keeper = sharedContext.pages()[0];
    const cdp = await sharedContext.newCDPSession(keeper);
    for (const origin of origins) await cdp.send('Storage.clearDataForOrigin', { origin, storageTypes: STORES });
    await cdp.detach();
  },
  withBridge: [true, { option: true }],
  /** The server with the demonstration's sample records, as `./run.sh` starts it. */
  demo: [false, { option: true }],
  server: async ({ demo }, use) => {
    const server = await startTestServer({ demo });
    await use(server);
    await server.close();
  },
  bridge: async ({ page, withBridge }, use) => {
    const bridge = new FakeBridge();
    await page.exposeFunction('__quarnFakeBridgeCall', (cmd: string, args: Record<string, unknown>) =>
      bridge.answer(cmd, args),
    );
    if (withBridge) await page.addInitScript({ path: fakeBridgeScript });
    await use(bridge);
  },
  app: async ({ page, dist, server, bridge }, use) => {
    void bridge;
    const app: App = {
      url: dist.url,
      async open(path, options = {}) {
        await page.goto(`${dist.url}/__blank`);
        await page.evaluate(
          ({ local, session }) => {
            localStorage.clear();
            sessionStorage.clear();
            const text = (value: unknown) => (typeof value === 'string' ? value : JSON.stringify(value));
            for (const [key, value] of Object.entries(local)) localStorage.setItem(key, text(value));
            for (const [key, value] of Object.entries(session)) sessionStorage.setItem(key, text(value));
          },
          { local: options.local ?? {}, session: options.session ?? {} },
        );
        await page.goto(`${dist.url}${path}`);
        await firstScreen(page);
      },
      settings: (extra = {}) => ({ serverAddress: server.url, name: 'Quiosque de teste', ...extra }),
    };
    await use(app);
  },
});

/**
 * How long a cold page load may take: the whole script, the first render and the screen's own
 * script, which on two busy processors is far beyond the wait of a step on a screen already up.
 */
export const PAGE_LOAD_TIMEOUT = 15_000;

/**
 * Waits for the page's first render after a load: the app draws nothing until its screen's script is in,
 * and the sign-in screen that comes with the page takes no input until then.
 */
export async function firstScreen(page: Page): Promise<void> {
  await page
    .locator('#root:not([data-prerendered]) > *')
    .first()
    .waitFor({ state: 'attached', timeout: PAGE_LOAD_TIMEOUT });
}

export { authUserFixture } from './support/auth-user.mjs';

export async function pathOf(page: Page): Promise<string> {
  return new URL(page.url()).pathname;
}

export { expect };
