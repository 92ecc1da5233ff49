// What the sign-in screen loads: its own texts in every language without the later namespaces, its
// dialog's code in idle time before any tap, and no more script than its limit before it takes input.
import { readFileSync } from 'node:fs';
import type { Page } from '@playwright/test';
import { expect, test } from '../fixtures';

const root = new URL('../../../', import.meta.url);
type Catalogue = Record<string, Record<string, string>>;
const catalogueOf = (language: string): Catalogue =>
  Object.fromEntries(
    ['auth', 'common', 'error', 'label', 'placeholder', 'action', 'response'].map((namespace) => [
      namespace,
      JSON.parse(readFileSync(new URL(`locales/${language}/${namespace}.json`, root), 'utf8')),
    ]),
  );

// The texts of the namespaces past the sign-in screen's, one script per language.
const laterTexts = /\/assets\/later-(pt|en|es)-[\w-]+\.js$/;
// What the sign-in screen may load before it takes input, minified, not compressed.
const SIGN_IN_SCRIPT_LIMIT = 600 * 1024;

/** Holds every later text script unanswered: a text the screen draws from them would show its key. */
async function holdLaterTexts(page: Page): Promise<string[]> {
  const asked: string[] = [];
  await page.route(laterTexts, (route) => {
    asked.push(route.request().url());
  });
  return asked;
}

for (const language of ['pt', 'en', 'es'] as const) {
  test(`in ${language}, every state of the sign-in screen is drawn from its own texts, without the later ones`, async ({
    page,
    app,
    server,
    bridge,
  }) => {
    const texts = catalogueOf(language);
    const asked = await holdLaterTexts(page);
    await app.open('/login', { local: { quarn_config: app.settings(), lang: language } });
    await expect(page.getByRole('heading', { name: texts.auth.signIn })).toBeVisible();
    await expect(page.getByRole('button', { name: texts.auth.facialRecognition })).toBeVisible();
    await expect(page.getByPlaceholder(texts.placeholder.insertUsername.toUpperCase())).toBeVisible();
    await expect(page.getByText(texts.common.or, { exact: true })).toBeVisible();

    // Empty fields: the field names and the rule, from the sign-in screen's own namespaces.
    const submit = page.getByRole('button', { name: texts.auth.signIn, exact: true });
    await submit.click();
    const errors = page.locator('[data-field-error]');
    await expect(errors).toHaveCount(2);
    await expect(errors.first()).toContainText(texts.label.username);
    await expect(errors.last()).toContainText(texts.label.password);

    // A refusal of the server: its text from the response namespace.
    await page.locator('input[name="username"]').fill('operador');
    await page.locator('input[name="password"]').fill('errada');
    await submit.click();
    await expect(errors).toHaveText([texts.response.invalidCredentials, texts.response.invalidCredentials]);
    expect(server.requestsFor('Login')).toHaveLength(1);

    // The settings file cannot be read: the error dialog's texts.
    bridge.nativeSettings = null;
    await submit.click();
    const dialog = page.getByRole('dialog');
    await expect(dialog).toContainText(texts.error.title);
    await expect(dialog).toContainText(texts.error.contactSupport);
    await expect(dialog.getByRole('button', { name: 'OK' })).toBeVisible();
    expect(asked).toEqual([]);
  });
}

test.describe('scripts', () => {
  // A context of its own: nothing comes from the cache of another test's page.
  test.use({ ownContext: true });

  test("the sign-in screen's scripts stay within their limit; the error dialog's code comes in idle time, before any tap", async ({
    page,
    app,
  }) => {
    const sizes = new Map<string, Promise<number>>();
    page.on('response', (response) => {
      if (response.request().resourceType() === 'script')
        sizes.set(
          response.url(),
          // A script still arriving as the page closes is not one the screen waited for.
          response.body().then(
            (body) => body.length,
            () => 0,
          ),
        );
    });
    // The scripts in when the page has taken the screen over are the sign-in screen's; what comes in
    // idle time after it is not.
    await page.addInitScript(() => {
      const seen = () => {
        const root = document.getElementById('root');
        if (!root || root.hasAttribute('data-prerendered') || !root.firstElementChild) return;
        observer.disconnect();
        Object.assign(window, {
          __takenOverScripts: performance
            .getEntriesByType('resource')
            .map((entry) => entry.name)
            .filter((name) => /\.js(\?|$)/.test(name)),
        });
      };
      const observer = new MutationObserver(seen);
      observer.observe(document, { subtree: true, childList: true, attributes: true });
    });
    await app.open('/login', { local: { quarn_config: app.settings() } });
    const loaded = await page.evaluate(
      () => (window as unknown as { __takenOverScripts: string[] }).__takenOverScripts,
    );
    const bytes = (await Promise.all(loaded.map((url) => sizes.get(url) ?? Promise.resolve(0)))).reduce(
      (sum, size) => sum + size,
      0,
    );
    expect(loaded.some((url) => laterTexts.test(url))).toBe(false);
    expect(bytes, `the sign-in screen's scripts: ${loaded.join(', ')}`).toBeLessThanOrEqual(SIGN_IN_SCRIPT_LIMIT);

    // Untouched, the page fetches the dialog's code while idle.
    await expect
      .poll(() =>
        page.evaluate(() =>
          performance.getEntriesByType('resource').some((entry) => /\/ResultDialogs-[\w-]+\.js$/.test(entry.name)),
        ),
      )
      .toBe(true);
  });
});
