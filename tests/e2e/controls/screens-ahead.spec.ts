import { expect, test } from './harness';

test("a screen laid out ahead leaves the page's own radio buttons as they are", async ({ page, harness }) => {
  await harness.open('/screens-ahead');
  await expect(page.locator('[data-copied="true"]')).toBeAttached();
  await expect(page.getByLabel('mês')).toBeChecked();
  await expect(page.getByLabel('dia')).toHaveCount(0);
});
