import type { Page } from '@playwright/test';
import { authUserFixture, expect, firstScreen, test, type App } from './fixtures';

/** Opens the path with the page's scripts refused: what shows is what the page brings by itself. */
async function openWithoutScript(page: Page, app: App, path: string, local = {}, session = {}) {
  await page.goto(`${app.url}/__blank`);
  await page.evaluate(
    ({ local, session }) => {
      for (const [key, value] of Object.entries(local)) localStorage.setItem(key, String(value));
      for (const [key, value] of Object.entries(session)) sessionStorage.setItem(key, String(value));
    },
    { local, session },
  );
  await page.route('**/assets/*.js', (route) => route.abort());
  await page.goto(`${app.url}${path}`, { waitUntil: 'load' });
}

/**
 * The screen's elements, attributes and texts, leaving out what only the way it was made changes: the
 * order of attributes, comments between texts, and React's generated ids.
 */
async function screenOf(page: Page): Promise<string> {
  const tree = await page.locator('[data-layout="public"]').evaluate(function describe(node: Node): string {
    if (node.nodeType === Node.TEXT_NODE) return node.textContent ?? '';
    if (node.nodeType !== Node.ELEMENT_NODE) return '';
    const element = node as Element;
    const attributes = [...element.attributes].map((a) => `${a.name}=${a.value}`).sort();
    return `<${element.localName} ${attributes.join(' ')}>${[...element.childNodes].map(describe).join('')}</>`;
  });
  return tree.replace(/«[^»]*»|:r[0-9a-z]+:/g, 'ID');
}

test.describe('the sign-in screen comes with the page', () => {
  for (const path of ['/', '/login']) {
    test(`${path} shows the sign-in form, the kiosk name and version before any script has run, and takes keys`, async ({
      page,
      app,
      bridge,
    }) => {
      bridge.nativeSettings = { name: 'Quiosque de teste' };
      bridge.reply('plugin:app|version', '3.0.138');
      await openWithoutScript(page, app, path);
      await expect(page.getByRole('heading', { name: 'Entrar' })).toBeVisible();
      await expect(page.locator('[data-layout="public"] input[name="password"]')).toBeVisible();
      await expect(page.locator('#root')).not.toHaveAttribute('inert');
      await expect(page.locator('[data-kiosk-name]')).toHaveAttribute('data-early-text', 'Quiosque de teste');
      await expect(page.locator('[data-app-version]')).toHaveAttribute('data-early-text', '3.0.138');
      // Drawn in the kiosk's own typeface from the first paint.
      expect(await page.evaluate(() => document.fonts.check('16px Inter'))).toBe(true);
      await page.locator('input[name="username"]').pressSequentially('enf');
      await expect(page.locator('input[name="username"]')).toHaveValue('enf');
    });
  }

  test.describe(() => {
    // A page whose script was held back closes with a context of its own: on a loaded machine, closing it
    // in the shared one once outlasted the test.
    test.use({ ownContext: true });
    test('what is typed and tapped before the page takes over is kept: the sign-in goes out with it', async ({
      page,
      app,
      server,
    }) => {
      const settings = { quarn_config: app.settings() };
      // The start script is held back until the operator has typed and tapped.
      let release = () => {};
      const held = new Promise<void>((resolve) => (release = resolve));
      await page.route('**/assets/index-*.js', async (route) => {
        await held;
        await route.continue();
      });
      await page.goto(`${app.url}/__blank`);
      await page.evaluate((local) => {
        for (const [key, value] of Object.entries(local)) localStorage.setItem(key, JSON.stringify(value));
      }, settings);
      // The page's module scripts hold back its "loaded" events: wait for the screen itself.
      await page.goto(`${app.url}/login`, { waitUntil: 'commit' });
      await page.locator('input[name="username"]').pressSequentially('operador');
      await page.locator('input[name="password"]').pressSequentially('senha123');
      await page.locator('input[name="password"]').press('Enter');
      expect(await page.locator('#root').getAttribute('data-prerendered')).toBe('');
      release();
      await expect.poll(() => server.requestsFor('Login').length, { timeout: 15_000 }).toBe(1);
      expect(server.requestsFor('Login')[0].variables).toMatchObject({
        input: { username: 'operador', password: 'senha123' },
      });
      await page.unrouteAll({ behavior: 'ignoreErrors' });
    });
  });

  for (const [name, path, local, session] of [
    ['signed in', '/', {}, { authUser: JSON.stringify(authUserFixture()) }],
    ['in English', '/login', { lang: 'en' }, {}],
    ['in Spanish', '/', { lang: 'es' }, {}],
    ['on another screen', '/first-access', {}, {}],
  ] as const) {
    test(`${name}, the page leaves it out before it is drawn`, async ({ page, app }) => {
      await openWithoutScript(page, app, path, local, session);
      const root = page.locator('#root');
      await expect(root).toBeEmpty();
      for (const attribute of ['inert', 'aria-disabled', 'data-prerendered'])
        await expect(root).not.toHaveAttribute(attribute);
    });
  }

  test('taken over by the page, it is the same screen the page renders by itself, with no error', async ({
    page,
    app,
    bridge,
  }) => {
    bridge.nativeSettings = { name: 'Quiosque de teste' };
    const errors: string[] = [];
    page.on('pageerror', (error) => errors.push(error.message));
    page.on('console', (message) => {
      if (message.type() === 'error') errors.push(message.text());
    });
    const settings = { quarn_config: app.settings() };
    await app.open('/login', { local: settings });
    await expect(page.locator('#root')).not.toHaveAttribute('data-prerendered');
    await expect(page.locator('[data-kiosk-name]')).toHaveText('Quiosque de teste');
    await expect(page.locator('[data-kiosk-name]')).not.toHaveAttribute('data-early-text');
    const taken = await screenOf(page);
    await page.locator('input[name="username"]').fill('enfermeira');
    await expect(page.locator('input[name="username"]')).toHaveValue('enfermeira');

    // The same load with the built-in screen cut out of the page.
    await page.route(`${app.url}/login`, async (route) => {
      const response = await route.fetch();
      const html = (await response.text()).replace(
        /<div id="root"[^>]*>[\s\S]*<\/div>(<script>)/,
        '<div id="root"></div>$1',
      );
      await route.fulfill({ response, body: html });
    });
    await page.reload();
    await firstScreen(page);
    await expect(page.locator('input[name="password"]')).toBeVisible();
    await expect(page.locator('[data-kiosk-name]')).toHaveText('Quiosque de teste');
    expect(await page.locator('#root').getAttribute('data-prerendered')).toBeNull();
    expect(await screenOf(page)).toBe(taken);
    expect(errors).toEqual([]);
  });

  test('a host reply that comes after the take-over leaves no early text behind', async ({ page, app, bridge }) => {
    bridge.nativeSettings = { name: 'Quiosque de teste' };
    // The built-in screen's own question for the version is answered only once the page has taken over.
    let release = () => {};
    const held = new Promise<void>((resolve) => (release = resolve));
    let asked = 0;
    bridge.handle('plugin:app|version', async () => {
      if (asked++ === 0) await held;
      return '3.0.138';
    });
    await app.open('/login', { local: { quarn_config: app.settings() } });
    await expect(page.locator('#root')).not.toHaveAttribute('data-prerendered');
    await expect(page.locator('[data-app-version]')).toContainText('3.0.138');
    release();
    // Replies come back in the order they were given: once a later one is in, the held one was handled.
    await page.evaluate(() => window.__quarnBridge?.invoke('plugin:app|version', {}));
    expect(asked).toBeGreaterThanOrEqual(3);
    await expect(page.locator('[data-app-version]')).not.toHaveAttribute('data-early-text');
  });
});
