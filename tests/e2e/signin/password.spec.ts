import { authUserFixture, expect, PAGE_LOAD_TIMEOUT, firstScreen, pathOf, test } from '../fixtures';
import type { Page } from '@playwright/test';

async function signIn(page: Page, username: string, password: string) {
  await page.locator('input[name="username"]').fill(username);
  await page.locator('input[name="password"]').fill(password);
  await page.getByRole('button', { name: 'Entrar', exact: true }).click();
}

const fieldErrors = (page: Page) => page.locator('[data-field-error]');
const signInFailure = (page: Page) => page.locator('[data-sign-in-failure]');

test.describe('password sign-in', () => {
  test('a member of staff lands on /home by a page load, sending the location of the settings file', async ({
    page,
    app,
    server,
    bridge,
  }) => {
    bridge.nativeSettings = { locationId: 2, name: 'Quiosque de teste' };
    await app.open('/login', { local: { quarn_config: app.settings({ locationId: 9 }) } });
    await expect(page.getByPlaceholder('INSIRA SEU USUÁRIO')).toBeVisible();
    await signIn(page, 'operador', 'senha123');
    await expect(page).toHaveURL(/\/home$/);
    const [request] = server.requestsFor('Login');
    expect(request.valid).toBe(true);
    expect(request.variables).toEqual({
      input: { username: 'operador', password: 'senha123', locationId: 2 },
      source: 'Quiosque de teste',
    });
    const stored = await page.evaluate(() => JSON.parse(sessionStorage.getItem('authUser') ?? 'null'));
    expect(stored.user).toMatchObject({ id: 1, currentLocation: { id: 2, code: 'STOCK' } });
    expect(stored.accessToken).toMatch(/^[0-9a-f]{32}$/);
  });

  test('a second press while the settings load after a sign-in sends no second Login', async ({
    page,
    app,
    server,
  }) => {
    await app.open('/login', { local: { quarn_config: app.settings() } });
    await expect(page.getByPlaceholder('INSIRA SEU USUÁRIO')).toBeVisible();
    server.inject({ operationName: 'Configs', delayMs: 3000 });
    await signIn(page, 'operador', 'senha123');
    // Signed in: the combined settings are on their way.
    await expect.poll(() => server.requestsFor('Configs').length).toBe(1);
    await page.locator('input[name="password"]').press('Enter');
    await page.getByRole('button', { name: 'Entrar', exact: true }).click({ force: true });
    await expect(page).toHaveURL(/\/home$/);
    expect(server.requestsFor('Login')).toHaveLength(1);
  });

  test('a first-time user lands on the first-access form; no location key sends none', async ({
    page,
    app,
    server,
    bridge,
  }) => {
    bridge.nativeSettings = {};
    await app.open('/login', { local: { quarn_config: app.settings() } });
    await signIn(page, 'nova', 'provisoria1');
    await expect(page).toHaveURL(/\/first-access$/);
    await expect(page.getByText('Nova Colaboradora')).toBeVisible();
    await expect(page.locator('input[name="email"]')).toHaveValue('nova@example.test');
    expect(server.requestsFor('Login')[0].variables.input).toEqual({ username: 'nova', password: 'provisoria1' });
  });

  test('a wrong password shows the server message under both fields and keeps the values', async ({
    page,
    app,
    server,
  }) => {
    await app.open('/login', { local: { quarn_config: app.settings() } });
    await signIn(page, 'operador', 'errada');
    await expect(fieldErrors(page)).toHaveText(['Credenciais inválidas', 'Credenciais inválidas']);
    await expect(signInFailure(page)).toHaveCount(0);
    await expect(page.locator('input[name="username"]')).toHaveValue('operador');
    expect(await pathOf(page)).toBe('/login');

    // A message the catalogue lacks shows a general text, not its key.
    server.inject({ operationName: 'Login', error: { message: 'Database connection lost', code: 'INTERNAL' } });
    await signIn(page, 'operador', 'errada');
    await expect(fieldErrors(page)).toHaveText(['Um erro ocorreu', 'Um erro ocorreu']);

    await signIn(page, 'operador', 'senha123');
    await expect(page).toHaveURL(/\/home$/);
  });

  test('at 800 × 600 a wrong password leaves the sign-in button, the kiosk name and the version in view', async ({
    page,
    app,
    bridge,
  }) => {
    await page.setViewportSize({ width: 800, height: 600 });
    bridge.nativeSettings = { name: 'Quiosque da Inspeção' };
    await app.open('/login', { local: { quarn_config: app.settings() } });
    await signIn(page, 'operador', 'errada');
    await expect(fieldErrors(page)).toHaveText(['Credenciais inválidas', 'Credenciais inválidas']);
    for (const selector of ['button[type="submit"]', '[data-kiosk-name]', '[data-app-version]', '[data-field-error]']) {
      const boxes = await page.locator(selector).evaluateAll((elements) =>
        elements.map((element) => {
          const { top, bottom, left, right } = element.getBoundingClientRect();
          return { top, bottom, left, right };
        }),
      );
      for (const box of boxes) {
        expect(box.top, selector).toBeGreaterThanOrEqual(0);
        expect(box.bottom, selector).toBeLessThanOrEqual(600);
        expect(box.right, selector).toBeLessThanOrEqual(800);
      }
    }
    await expect(page.locator('[data-kiosk-name]')).toHaveText('Quiosque da Inspeção');
    expect(await page.evaluate(() => document.documentElement.scrollHeight)).toBeLessThanOrEqual(600);
  });

  test('a server that takes the sign-in and never answers: the bound ends it with one text that is no wrong password', async ({
    page,
    app,
    server,
  }) => {
    await app.open('/login', { local: { quarn_config: app.settings({ requestTimeoutSeconds: 1 }) } });
    server.inject({ operationName: 'Login', hold: true });
    await signIn(page, 'operador', 'senha123');
    await expect(signInFailure(page)).toHaveText('O servidor não respondeu. Verifique a conexão e tente de novo.');
    await expect(fieldErrors(page)).toHaveCount(0);
    const enter = page.getByRole('button', { name: 'Entrar', exact: true });
    await expect(enter).toBeEnabled();
    await expect(page.locator('input[name="password"]')).toHaveValue('senha123');
    await enter.click();
    await expect(page).toHaveURL(/\/home$/);
  });

  test('a server that is down is said once, a 10,000-character message gives the general text, and "Entrar" stays in view', async ({
    page,
    app,
    server,
  }) => {
    await app.open('/login', { local: { quarn_config: app.settings() } });
    server.inject({ operationName: 'Login', status: 502, body: 'Bad Gateway' });
    await signIn(page, 'operador', 'senha123');
    await expect(signInFailure(page)).toHaveText('O servidor não respondeu. Verifique a conexão e tente de novo.');
    server.inject({ operationName: 'Login', error: { message: 'x'.repeat(10_000), code: 'INTERNAL' } });
    await signIn(page, 'operador', 'errada');
    await expect(fieldErrors(page)).toHaveText(['Um erro ocorreu', 'Um erro ocorreu']);
    await expect(signInFailure(page)).toHaveCount(0);
    await expect(page.getByRole('button', { name: 'Entrar', exact: true })).toBeInViewport();
  });

  test('empty fields are refused before any request', async ({ page, app, server }) => {
    await app.open('/login', { local: { quarn_config: app.settings() } });
    await page.getByRole('button', { name: 'Entrar', exact: true }).click();
    await expect(fieldErrors(page)).toHaveText([/Usuário/, /Senha/]);
    await expect(page.locator('[data-field-label] span')).toHaveCount(0);
    expect(server.requestsFor('Login')).toHaveLength(0);
  });

  test('an unreadable settings file sends nothing and says so in an error dialog', async ({
    page,
    app,
    server,
    bridge,
  }) => {
    await app.open('/login', { local: { quarn_config: app.settings() } });
    bridge.nativeSettings = null;
    await signIn(page, 'operador', 'senha123');
    const dialog = page.getByRole('dialog').filter({ hasText: 'Ops, um erro ocorreu!' });
    await expect(dialog).toBeVisible();
    await expect(dialog).toContainText('Por favor, entre em contato com o suporte para mais detalhes.');
    expect(server.requestsFor('Login')).toHaveLength(0);
    await dialog.getByRole('button', { name: 'OK' }).click();
    await expect(dialog).toBeHidden();
    await expect(page.locator('input[name="password"]')).toHaveValue('senha123');

    bridge.nativeSettings = {};
    await signIn(page, 'operador', 'senha123');
    await expect(page).toHaveURL(/\/home$/);
  });

  test('the first-access form without a signed-in user is an empty public page', async ({ page, app }) => {
    await app.open('/first-access', { local: { quarn_config: app.settings() } });
    await expect(page.locator('[data-layout="public"]')).toBeVisible();
    await page.waitForTimeout(300);
    await expect(page.locator('input')).toHaveCount(0);
    await expect(page.getByRole('dialog')).toHaveCount(0);
  });

  test('opening /login while signed in goes straight on', async ({ page, app }) => {
    await app.open('/login', { local: { quarn_config: app.settings() }, session: { authUser: authUserFixture() } });
    await expect(page).toHaveURL(/\/home$/);
  });

  test('the face sign-in button moves to the face screen within the page', async ({ page, app }) => {
    await app.open('/login', { local: { quarn_config: app.settings() } });
    await page.evaluate(() => ((window as unknown as { __samePage: boolean }).__samePage = true));
    await page.getByRole('button', { name: 'Reconhecimento Facial' }).click();
    await expect(page).toHaveURL(/\/login\/face-scan$/);
    expect(await page.evaluate(() => (window as unknown as { __samePage?: boolean }).__samePage)).toBe(true);
    await page.getByRole('button', { name: 'Sair' }).click();
    await expect(page).toHaveURL(/\/login$/);
  });
});

test.describe('language and touch-terminal tag', () => {
  test('choosing Spanish reloads the page in Spanish and keeps the choice', async ({ page, app }) => {
    await app.open('/login', { local: { quarn_config: app.settings() } });
    const button = page.locator('[data-language-button]');
    await expect(button).toHaveText('PT');
    await button.click();
    const entries = page.getByRole('menuitemradio');
    await expect(entries).toHaveText(['Português', 'Inglês', 'Espanhol']);
    await expect(entries.first()).toHaveAttribute('aria-checked', 'true');
    // The choice reloads the whole page: a mark left on the old document is gone from the new one.
    await page.evaluate(() => Object.assign(window, { __beforeLanguageChoice: true }));
    const reloaded = page.waitForEvent('load', { timeout: PAGE_LOAD_TIMEOUT });
    await page.getByRole('menuitemradio', { name: 'Espanhol' }).click();
    await reloaded;
    await expect(button).toHaveText('ES', { timeout: PAGE_LOAD_TIMEOUT });
    expect(await page.evaluate(() => '__beforeLanguageChoice' in window)).toBe(false);
    await expect(page.getByRole('heading', { name: 'Iniciar sesión' })).toBeVisible();
    expect(await page.evaluate(() => localStorage.getItem('lang'))).toBe('es');
    await page.reload();
    await firstScreen(page);
    await expect(button).toHaveText('ES');
  });

  for (const [width, shown] of [
    [1080, true],
    [1280, false],
  ] as const) {
    test(`the touch-terminal tag is ${shown ? 'shown' : 'hidden'} ${width} pixels wide`, async ({ page, app }) => {
      await page.setViewportSize({ width, height: 1900 });
      await app.open('/login', { local: { quarn_config: app.settings() } });
      await expect(page.getByRole('heading', { name: 'Entrar' })).toBeVisible();
      await expect(page.getByText('Terminal sensível ao toque')).toBeVisible({ visible: shown });
    });
  }
});
