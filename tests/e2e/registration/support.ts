// Opening the register and edit screens signed in, and the steps every registration shares.
import type { Page } from '@playwright/test';
import { authUserFixture, cameraLaunchOptions, expect, type App, type FakeBridge } from '../fixtures';
import { scanCode } from '../support/scanner';

export { storedDrafts } from '../support/drafts';

export { cameraLaunchOptions };

export async function openSignedIn(app: App, path: string, settings: Record<string, unknown> = {}) {
  await app.open(path, {
    local: { quarn_config: app.settings({ qrCodePrefix: 'VD', locationId: 1, ...settings }) },
    session: { authUser: authUserFixture() },
  });
}

/** The scale's weight replies in order (the last repeats); the removal check reads an empty scale. */
export function scriptScale(bridge: FakeBridge, readings: number[]) {
  bridge.reply('is_scale_port_available', true);
  bridge.reply('tare_scale', 0);
  bridge.handle('get_scale_weight', (args) => {
    if (args.checkRemoved) return 0;
    return readings.length > 1 ? readings.shift() : readings[0];
  });
  return { push: (...more: number[]) => readings.push(...more) };
}

export const next = (page: Page) => page.locator('[data-step-next]');
export const back = (page: Page) => page.locator('[data-step-back]');

export async function readCode(page: Page, code: string) {
  await expect(page.locator('[data-register-qr]')).toBeVisible();
  await page.locator('body').click({ position: { x: 5, y: 5 } });
  await scanCode(page, code);
}

export async function choose(page: Page, field: string, label: string) {
  const select = page.locator(`[data-field="${field}"] select`);
  await expect(select).toBeEnabled();
  await select.selectOption({ label: label.toUpperCase() });
}

export async function fillItemData(page: Page, name: string) {
  await page.locator('input[name="name"]').fill(name);
  await choose(page, 'itemType', 'Pinça');
  await choose(page, 'arsenalType', 'Geral');
  await page.locator('input[name="supplier"]').fill('Fornecedor Sul');
  await choose(page, 'sterilizationType', 'Vapor');
  await page.locator('input[name="doctor"]').fill('Dr. Pedro Alves');
  await expect(next(page)).toBeEnabled();
  await next(page).click();
}

/** Photograph on the fake camera, crop and advance. */
export async function takePhoto(page: Page) {
  await expect(next(page)).toHaveText('Fotografar');
  await expect(next(page)).toBeEnabled({ timeout: 15_000 });
  await next(page).click();
  await expect(page.locator('[data-crop-dialog] .cropper-canvas')).toBeVisible({ timeout: 10_000 });
  await page.getByRole('button', { name: 'Salvar' }).click();
  await expect(page.locator('[data-crop-dialog]')).toHaveCount(0);
  await expect(next(page)).toHaveText('Avançar');
  await next(page).click();
}
