// Tests of one worker share a browser context (see fixtures.ts): what one test's page stores must be
// gone when the next one starts. Serial, so both run in one worker, one after the other.
import { expect, test } from './fixtures';

test.describe.configure({ mode: 'serial' });

const stores = (page: import('@playwright/test').Page) =>
  page.evaluate(async () => ({
    local: localStorage.length,
    cookies: document.cookie,
    databases: (await indexedDB.databases()).map((database) => database.name),
  }));

test('a page fills the stores of the app origin', async ({ page, app }) => {
  await page.goto(`${app.url}/__blank`);
  await page.evaluate(async () => {
    localStorage.setItem('quarn_config', '{}');
    document.cookie = 'left=1';
    await new Promise((done) => {
      const request = indexedDB.open('quarn-drafts-left');
      request.onupgradeneeded = () => request.result.createObjectStore('drafts');
      request.onsuccess = () => done(request.result.close());
    });
  });
  expect(await stores(page)).toEqual({ local: 1, cookies: 'left=1', databases: ['quarn-drafts-left'] });
});

test('the next test finds them empty', async ({ page, app }) => {
  await page.goto(`${app.url}/__blank`);
  expect(await stores(page)).toEqual({ local: 0, cookies: '', databases: [] });
});
