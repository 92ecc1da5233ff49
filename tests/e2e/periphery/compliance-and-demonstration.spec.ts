// The compliance checklist, the support pictures and the demonstration catalogue as Chromium shows them.
import { authUserFixture, expect, test } from '../fixtures';

const signedIn = (app: { settings: () => Record<string, unknown> }) => ({
  local: { quarn_config: app.settings() },
  session: { authUser: authUserFixture() },
});

test('the checklist opens one topic at a time', async ({ page, app }) => {
  await app.open('/compliance', signedIn(app));
  const topics = page.locator('[data-topic]');
  await expect(topics).toHaveCount(27);
  await page.getByRole('button', { name: /Climatização/ }).click();
  await expect(page.locator('[data-topic="climatizacao"]')).toHaveAttribute('data-state', 'open');
  await page.getByRole('button', { name: /Monitoramento Biológico - Produtos Implantáveis/ }).click();
  await expect(page.locator('[data-topic][data-state="open"]')).toHaveCount(1);
  await expect(page.locator('[data-topic="climatizacao"]')).toHaveAttribute('data-state', 'closed');
});

test('the support pictures load from the page itself', async ({ page, app }) => {
  const pictures: number[] = [];
  page.on('response', (response) => {
    if (new URL(response.url()).pathname.startsWith('/assets/') && response.url().endsWith('.png'))
      pictures.push(response.status());
  });
  await app.open('/support/tickets', signedIn(app));
  const picture = page.locator('[data-support-screen] img');
  await expect.poll(() => picture.evaluate((image: HTMLImageElement) => image.naturalWidth)).toBeGreaterThan(0);
  await picture.click();
  await expect(page).toHaveURL(/\/support\/ticket-details$/);
  await expect(page.locator('[data-support-screen] img')).toHaveCount(2);
  expect(pictures.every((status) => status === 200)).toBe(true);
});

test('the catalogue is the shipped PDF, shown inside the page', async ({ page, app }) => {
  const catalogue = page.waitForResponse((response) => new URL(response.url()).pathname.startsWith('/pdf/'));
  await app.open('/home/marbeck-catalog', signedIn(app));
  const viewer = page.locator('[data-marbeck-catalog] object[type="application/pdf"]');
  await expect(viewer).toBeVisible();
  const reply = await catalogue;
  expect(reply.status()).toBe(200);
  const shipped = await page.request.get(`${app.url}${await viewer.getAttribute('data')}`);
  expect(shipped.headers()['content-type']).toContain('application/pdf');
  expect((await shipped.body()).subarray(0, 5).toString()).toBe('%PDF-');
  expect((await viewer.boundingBox())!.height).toBeGreaterThan(0);
});
