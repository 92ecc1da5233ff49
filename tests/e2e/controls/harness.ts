// The controls' harness page (dist-harness/) on a free port, opened with the browser stores set,
// talking to this test's GraphQL server.
import { existsSync } from 'node:fs';
import { fileURLToPath } from 'node:url';
import type { Page } from '@playwright/test';
import { test as base, expect } from '../fixtures';
import { startStaticServer } from '../support/static-server.mjs';

export { storedDrafts } from '../support/drafts';

const root = fileURLToPath(new URL('../../../', import.meta.url));

export interface Harness {
  url: string;
  /** Sets the language and the server address, then opens the harness route. */
  open(
    path: string,
    options?: { lang?: string; local?: Record<string, unknown>; session?: Record<string, unknown> },
  ): Promise<void>;
  json<T = unknown>(name: string): Promise<T>;
}

export const test = base.extend<{ harness: Harness }, { harnessDist: { url: string } }>({
  harnessDist: [
    async ({}, use) => {
      if (!existsSync(`${root}dist-harness/index.html`)) {
        throw new Error('dist-harness/index.html is missing: run scripts/build.sh first');
      }
      const server = await startStaticServer(`${root}dist-harness`);
      await use(server);
      await server.close();
    },
    { scope: 'worker' },
  ],
  harness: async ({ page, harnessDist, server, bridge }, use) => {
    void bridge;
    const harness: Harness = {
      url: harnessDist.url,
      async open(path, { lang = 'pt', local = {}, session = {} } = {}) {
        await page.goto(`${harnessDist.url}/__blank`);
        await page.evaluate(
          ({ entries, sessionEntries }) => {
            localStorage.clear();
            sessionStorage.clear();
            const text = (value: unknown) => (typeof value === 'string' ? value : JSON.stringify(value));
            for (const [key, value] of Object.entries(entries)) localStorage.setItem(key, text(value));
            for (const [key, value] of Object.entries(sessionEntries)) sessionStorage.setItem(key, text(value));
          },
          {
            entries: { lang, quarn_config: { serverAddress: server.url, name: 'Quiosque de teste' }, ...local },
            sessionEntries: session,
          },
        );
        await page.goto(`${harnessDist.url}${path}`);
        await page.locator('[data-harness]').waitFor({ state: 'attached' });
      },
      json: async (name) => JSON.parse((await page.locator(`[data-json="${name}"]`).textContent()) ?? 'null'),
    };
    await use(harness);
  },
});

export { expect };
