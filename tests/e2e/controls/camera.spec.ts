import { cameraLaunchOptions } from '../fixtures';
import { expect, test } from './harness';

test.use({ launchOptions: cameraLaunchOptions });

test.describe('photo capture through the fake camera', () => {
  test('countdown 3, 2, 1, then the crop dialog; the slider maps to the zoom; saving hands over a PNG', async ({
    page,
    harness,
  }) => {
    await harness.open('/camera');
    const capture = page.locator('[data-capture]');
    await expect(capture).toBeEnabled({ timeout: 10_000 });
    // The page notes when each step first shows, so a busy test process does not skew the times.
    await page.evaluate(() => {
      const seen: Record<string, number> = {};
      Object.defineProperty(window, '__seen', { value: seen });
      const selectors = ['[data-countdown="3"]', '[data-countdown="2"]', '[data-countdown="1"]', '[data-crop-dialog]'];
      new MutationObserver(() => {
        for (const selector of selectors)
          if (!(selector in seen) && document.querySelector(selector)) seen[selector] = performance.now();
      }).observe(document.body, { childList: true, subtree: true, attributes: true });
    });
    await capture.click();
    for (const count of ['3', '2', '1']) await expect(page.locator(`[data-countdown="${count}"]`)).toBeVisible();
    await expect(page.locator('[data-crop-dialog] .cropper-canvas')).toBeVisible();
    const seen = await page.evaluate(() => (window as unknown as { __seen: Record<string, number> }).__seen);
    const three = seen['[data-countdown="3"]'];
    expect(seen['[data-crop-dialog]'] - three).toBeGreaterThanOrEqual(2900);
    expect(seen['[data-countdown="1"]'] - three).toBeGreaterThanOrEqual(1800);
    expect(seen['[data-countdown="2"]']).toBeGreaterThan(three);

    // The zoom ratio is the cropped canvas' width over the picture's own width.
    const ratio = () =>
      page.evaluate(() => {
        const canvas = document.querySelector('[data-crop-dialog] .cropper-canvas') as HTMLElement;
        const image = document.querySelector('[data-crop-dialog] .cropper-canvas img') as HTMLImageElement;
        return parseFloat(canvas.style.width) / image.naturalWidth;
      });
    const slider = page.getByLabel('Zoom');
    for (const [position, expected] of [
      ['1.5', 2.5],
      ['3', 5],
    ] as const) {
      await slider.fill(position);
      await expect.poll(ratio, { message: `slider ${position}` }).toBeCloseTo(expected, 2);
    }
    // Back at 1 the ratio asked for is 1, but the picture keeps filling the cropper's area.
    await slider.fill('1');
    const covers = () =>
      page.evaluate(() => {
        const container = document.querySelector('[data-crop-dialog] .cropper-container') as HTMLElement;
        const canvas = document.querySelector('[data-crop-dialog] .cropper-canvas') as HTMLElement;
        const image = document.querySelector('[data-crop-dialog] .cropper-canvas img') as HTMLImageElement;
        const fill = Math.max(
          1,
          container.clientWidth / image.naturalWidth,
          container.clientHeight / image.naturalHeight,
        );
        return Math.abs(parseFloat(canvas.style.width) / image.naturalWidth - fill) < 0.01;
      });
    await expect.poll(covers).toBe(true);

    await page.getByRole('button', { name: 'Salvar' }).click();
    await expect
      .poll(() => harness.json<{ prefix: string } | null>('cropped'))
      .toMatchObject({ prefix: 'data:image/png;base64,' });
    await expect(page.locator('[data-camera-still]')).toBeVisible();
    // The cropped picture is a real, square PNG (the crop box starts square).
    const size = await page.locator('[data-cropped-image]').evaluate(async (image: HTMLImageElement) => {
      await image.decode();
      return [image.naturalWidth, image.naturalHeight];
    });
    expect(size[0]).toBeGreaterThan(50);
    expect(Math.abs(size[0] - size[1])).toBeLessThanOrEqual(3);
  });

  test('leaving the crop dialog without saving returns to the live picture', async ({ page, harness }) => {
    await harness.open('/camera');
    await expect(page.locator('[data-capture]')).toBeEnabled({ timeout: 10_000 });
    await page.locator('[data-capture]').click();
    await expect(page.locator('[data-countdown="1"]')).toBeVisible();
    await expect(page.locator('[data-crop-dialog] .cropper-canvas')).toBeVisible();
    await page.getByRole('button', { name: 'Sair' }).click();
    await expect(page.locator('[data-camera] video')).toBeVisible();
    expect(await harness.json('cropped')).toBeNull();
  });
});
