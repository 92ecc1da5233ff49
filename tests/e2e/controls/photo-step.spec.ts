import type { Page } from '@playwright/test';
import { cameraLaunchOptions } from '../fixtures';
import { expect, test } from './harness';

test.use({ launchOptions: cameraLaunchOptions });

type Photos = { photo: string; photos: string[] };

async function takePhoto(page: Page, press: () => Promise<void>) {
  await press();
  await expect(page.locator('[data-crop-dialog] .cropper-canvas')).toBeVisible({ timeout: 6000 });
  await page.getByRole('button', { name: 'Salvar' }).click();
  await expect(page.locator('[data-crop-dialog]')).toHaveCount(0);
}

test.describe('photo step', () => {
  // Each test drives the fake camera and the cropper: side by side they starve each other.
  test.describe.configure({ mode: 'default' });

  test('one required photo: photograph, then redo, then back restores the earlier photo', async ({ page, harness }) => {
    await harness.open('/photo-step');
    const back = page.locator('[data-step-back]');
    const next = page.locator('[data-step-next]');
    await next.click();
    await expect(page.getByText('Coloque o Equipamento no Sensor')).toBeVisible();
    await expect(next).toHaveText('Fotografar');
    await expect(back).toBeDisabled();
    await expect(next).toBeEnabled({ timeout: 10_000 });

    await takePhoto(page, () => next.click());
    await expect.poll(async () => (await harness.json<Photos>('photos')).photo).toMatch(/^data:image\/png;base64,/);
    const first = (await harness.json<Photos>('photos')).photo;
    await expect(page.getByText('Confira a foto do Equipamento')).toBeVisible();
    await expect(back).toHaveText('Refazer');
    await expect(next).toHaveText('Avançar');

    await back.click();
    await expect.poll(async () => (await harness.json<Photos>('photos')).photo).toBe('');
    await expect(next).toHaveText('Fotografar');
    await expect(back).toBeEnabled();
    await back.click();
    await expect(page.locator('[data-step-body="1"]')).toBeVisible();
    expect((await harness.json<Photos>('photos')).photo).toBe(first);
  });

  test('up to three optional photos: the third disables the extra capture button, deleting one enables it again', async ({
    page,
    harness,
  }) => {
    // Three photographs, each cropped: three times the work of the single-photo test.
    test.slow();
    await harness.open('/photo-step-multi');
    await page.locator('[data-step-next]').click();
    const capture = page.locator('[data-photo-capture]');
    await expect(page.getByText('Fotografe o comprovante emitido no equipamento')).toBeVisible();
    await expect(page.locator('[data-step-next]')).toHaveText('Avançar');
    for (let taken = 1; taken <= 3; taken += 1) {
      await expect(capture).toBeEnabled({ timeout: 10_000 });
      await takePhoto(page, () => capture.click());
      await expect.poll(async () => (await harness.json<Photos>('photos')).photos.length).toBe(taken);
    }
    await expect(page.getByText('Deseja tirar mais fotos?')).toBeVisible();
    await expect(capture).toBeDisabled();
    await page.locator('[data-photos] button[aria-label="Delete"]').first().click();
    await expect.poll(async () => (await harness.json<Photos>('photos')).photos.length).toBe(2);
    await expect(capture).toBeEnabled({ timeout: 10_000 });
  });
});
