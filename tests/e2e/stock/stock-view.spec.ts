import { expect, pathOf, test } from '../fixtures';
import { openStock, scan } from './support';

test.describe('stock query', () => {
  test('a kit read opens its items and history; closing reads again', async ({ page, app, server }) => {
    await openStock(page, app, '/stock-view');
    await expect(
      page.getByText('Aponte o leitor para o QR Code do Item ou do Kit para visualizar os detalhes.'),
    ).toBeVisible();
    await scan(page, 'KIT-4');
    await expect.poll(() => pathOf(page)).toBe('/stock-view/kit/4');
    await expect(page.locator('[data-kit-items-browser] [data-image-card]')).toHaveCount(5);
    await page.getByRole('tab', { name: 'Histórico' }).click();
    await expect(page.locator('[data-history-row]')).toHaveCount(2);
    expect(server.requestsFor('KitHistories').at(-1)?.variables).toMatchObject({ where: { entityId: 4 } });
    await page.locator('[data-tabs-page] [aria-label="Close"]').first().click();
    await expect.poll(() => pathOf(page)).toBe('/stock-view');
    await expect(page.locator('[data-stock-query] [data-read-panel]')).toBeVisible();
  });

  test('a kit item read shows it with its kit, whose card opens the kit', async ({ page, app }) => {
    await openStock(page, app, '/stock-view');
    await scan(page, 'QR-4-3');
    await expect.poll(() => pathOf(page)).toBe('/stock-view/kit-item/4003');
    await expect(page.getByText('Kit vinculado ao Item')).toBeVisible();
    await page.locator('[data-linked-kit]').click();
    await expect.poll(() => pathOf(page)).toBe('/stock-view/kit/4');
  });

  test('an unknown code opens the not-found dialog and stays on the reading', async ({ page, app }) => {
    await openStock(page, app, '/stock-view');
    await scan(page, 'VD-NADA');
    await expect(page.getByRole('heading', { name: 'QR Code inexistente' })).toBeVisible();
    expect(await pathOf(page)).toBe('/stock-view');
  });
});
