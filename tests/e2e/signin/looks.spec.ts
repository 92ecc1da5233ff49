// The sign-in screen's looks come from the style sheet built with the page, not from styles computed in
// the browser: the theme's button and spinner looks, its primary palette and its short-screen
// condition must reach the screen as the class names the build wrote.
import type { Locator } from '@playwright/test';
import { expect, test } from '../fixtures';

const styleOf = (locator: Locator, properties: string[]) =>
  locator.evaluate(
    (element, names) =>
      Object.fromEntries(names.map((name) => [name, getComputedStyle(element).getPropertyValue(name)])),
    properties,
  );

test.describe('sign-in looks', () => {
  test("the buttons take the theme's look and its primary palette from the built style sheet", async ({
    page,
    app,
  }) => {
    await page.setViewportSize({ width: 1080, height: 1920 });
    await app.open('/login', { local: { quarn_config: app.settings() } });
    const submit = page.getByRole('button', { name: 'Entrar', exact: true });
    await expect(submit).toBeVisible();
    const properties = ['font-weight', 'border-top-left-radius', 'letter-spacing', 'background-color', 'color'];
    expect(await styleOf(submit, properties)).toEqual({
      'font-weight': '600',
      'border-top-left-radius': '10px',
      'letter-spacing': '0.75px',
      // primary 500 on primary 50
      'background-color': 'rgb(57, 88, 168)',
      color: 'rgb(228, 237, 249)',
    });
    // The outline look: primary 700 text.
    expect(await styleOf(page.locator('[data-face-sign-in]'), ['color'])).toEqual({
      color: 'rgb(43, 62, 122)',
    });
    const moved = await page
      .locator('[data-screen="password-login"]')
      .evaluate((screen) =>
        [
          screen,
          ...screen.querySelectorAll('[data-language-button], [data-face-sign-in], h1, button[type="submit"]'),
        ].map((element) => [...element.classList].filter((name) => name.startsWith('css-'))),
      );
    expect(moved).toEqual([[], [], [], [], []]);
  });

  test('a sign-in on its way shows a spinner in the button, which keeps its size and takes no second press', async ({
    page,
    app,
    server,
  }) => {
    await app.open('/login', { local: { quarn_config: app.settings() } });
    const submit = page.getByRole('button', { name: 'Entrar', exact: true });
    await expect(submit).toBeVisible();
    const before = await submit.boundingBox();
    server.inject({ operationName: 'Login', delayMs: 3000 });
    await page.locator('input[name="username"]').fill('operador');
    await page.locator('input[name="password"]').fill('senha123');
    await submit.click();
    const spinner = submit.locator('.spinner');
    await expect(spinner).toBeVisible();
    await expect(submit).toBeDisabled();
    expect(await styleOf(spinner, ['animation-name', 'border-top-style'])).toEqual({
      'animation-name': 'spin',
      'border-top-style': 'solid',
    });
    expect(await submit.boundingBox()).toEqual(before);
    await submit.click({ force: true });
    await page.locator('input[name="password"]').press('Enter');
    await expect(spinner).toBeVisible();
    expect(server.requestsFor('Login')).toHaveLength(1);
  });

  test('a screen shorter than the portrait terminal tightens the form so all of it is in the first view', async ({
    page,
    app,
  }) => {
    const paddingOf = () =>
      page.locator('[data-screen="password-login"]').evaluate((screen) => getComputedStyle(screen).paddingTop);
    await page.setViewportSize({ width: 1080, height: 1920 });
    await app.open('/login', { local: { quarn_config: app.settings() } });
    await expect(page.locator('[data-screen="password-login"]')).toBeVisible();
    expect(await paddingOf()).toBe('256px');
    await page.setViewportSize({ width: 1080, height: 1079 });
    await expect.poll(paddingOf).toBe('16px');
  });
});
