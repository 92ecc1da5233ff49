import { expect, pathOf, test } from '../fixtures';
import { authUserFixture } from '../fixtures';
import { openStock } from './support';

test.describe('stock lists', () => {
  test('the kit list opens newest first with the total of the server', async ({ page, app, server }) => {
    await openStock(page, app, '/stock-list/kits');
    await expect(page.getByRole('heading', { name: 'Kits no Arsenal' })).toBeVisible();
    await expect(page.locator('[data-stock-total]')).toContainText('15 kits');
    await expect
      .poll(() => server.requestsFor('KitsWithPagination').at(-1)?.variables)
      .toMatchObject({ orderBy: { updatedAt: 'desc' }, take: 12, skip: 0 });
    // The list is in that order from its first read: no read in another order comes before it.
    expect(server.requestsFor('KitsWithPagination').map((request) => request.variables?.orderBy)).toEqual([
      { updatedAt: 'desc' },
    ]);
  });

  test('until its first answer the list says it is loading, never a total of nothing', async ({
    page,
    app,
    server,
  }) => {
    // The list's answer comes late.
    server.inject({ operationName: 'KitsWithPagination', times: 1, delayMs: 3_000 });
    await openStock(page, app, '/stock-list/kits');
    const total = page.locator('[data-stock-total]');
    await expect(total.locator('[data-list-total-loading]')).toBeVisible();
    await expect(total).not.toContainText('0 kit');
    await expect(total).toContainText('15 kits');
    await expect(total.locator('[data-list-total-loading]')).toHaveCount(0);
  });

  test('the kit grid keeps every column inside the window: three where they fit, fewer and wider where not', async ({
    page,
    app,
  }) => {
    await openStock(page, app, '/stock-list/kits');
    const cards = page.locator('[data-entity-grid] [data-entity-card]');
    await expect(cards.first()).toBeVisible();
    for (const [width, height, columns] of [
      [800, 600, 2],
      [1280, 800, 3],
      [1080, 1920, 3],
    ]) {
      await page.setViewportSize({ width, height });
      const edges = await cards.evaluateAll((elements) =>
        elements.slice(0, 3).map((element) => {
          const box = element.getBoundingClientRect();
          return { left: Math.round(box.left), right: box.right };
        }),
      );
      const clientWidth = await page.evaluate(() => document.documentElement.clientWidth);
      for (const edge of edges) expect(edge.right, `${width}`).toBeLessThanOrEqual(clientWidth);
      expect(new Set(edges.map((edge) => edge.left)).size, `${width}`).toBe(columns);
    }
  });

  test('a profile of the light list is sent to it', async ({ page, app }) => {
    const authUser = authUserFixture();
    const location = authUser.user.currentLocation as Record<string, unknown>;
    location.profile = { ...(location.profile as object), modules: [{ path: '/stock-list-light' }] };
    await app.open('/stock-list/items', { local: { quarn_config: app.settings() }, session: { authUser } });
    await expect.poll(() => pathOf(page)).toBe('/stock-list-light/items');
    await expect(page.getByRole('heading', { name: 'Itens no Arsenal' })).toBeVisible();
  });
});

test.describe('stock list orders, filters and details', () => {
  test('the kit list orders by the count of items and filters by status', async ({ page, app, server }) => {
    await openStock(page, app, '/stock-list/kits');
    await expect(page.locator('[data-stock-total]')).toContainText('15 kits');
    await page.getByRole('button', { name: 'Filter' }).click();
    await expect(page.locator('[data-filter-field="medicalSpecialtyId"]')).toBeVisible();
    await expect(page.locator('[data-filter-field="statusId"]')).toContainText(/Status do kit/i);
    await page.locator('[data-field="order"] select').selectOption('kitItemsDesc');
    await expect
      .poll(() => server.requestsFor('KitsWithPagination').at(-1)?.variables.orderBy)
      .toEqual({ kitItems: { _count: 'desc' } });
    await page.locator('[data-filter-field="statusId"] button').click();
    await page.locator('[data-option-picker]').getByText('Disponível', { exact: true }).click();
    await page.getByRole('button', { name: 'Salvar' }).click();
    await page.getByRole('button', { name: 'Filtrar' }).click();
    await expect
      .poll(() => server.requestsFor('KitsWithPagination').at(-1)?.variables.where)
      .toEqual({ statusId: { in: [2] } });
    // Kits 4, 5 and 13 are available; kit 4 holds the most items.
    await expect(page.locator('[data-stock-total]')).toContainText('3 kits');
    await expect(page.locator('[data-entity-card]').first()).toContainText('Kit Cardio');
    // The applied filter names its field whole, and its value in full, beside its remove button.
    const tag = page.locator('[data-filter-tag="statusId"]');
    await expect(tag).toContainText('Status do Kit: Disponível');
    expect(await tag.evaluate((element) => element.scrollWidth <= element.clientWidth)).toBe(true);
  });

  test('the item type joins the other item filters', async ({ page, app, server }) => {
    server.data.items.push(
      {
        id: 102,
        name: 'Tesoura Metzenbaum',
        barcode: 'ITEM-102',
        linkedItem: null,
        status: { id: 2, name: 'Disponível' },
      },
      {
        id: 103,
        name: 'Afastador Farabeuf',
        barcode: 'ITEM-103',
        linkedItem: null,
        status: { id: 6, name: 'Expurgo' },
      },
    );
    await openStock(page, app, '/stock-list/items');
    await expect(page.locator('[data-stock-total]')).toContainText('3 itens');
    await page.getByRole('button', { name: 'Filter' }).click();
    await expect(page.locator('[data-filter-field="statusId"]')).toContainText(/Status do item/i);
    await page.locator('[data-filter-field="statusId"] button').click();
    await page.locator('[data-option-picker]').getByText('Disponível', { exact: true }).click();
    await page.getByRole('button', { name: 'Salvar' }).click();
    await page.locator('[data-field="itemType"] select').selectOption({ label: 'Normal' });
    await expect
      .poll(() => server.requestsFor('ItemsWithPagination').at(-1)?.variables.where)
      .toEqual({ statusId: { in: [2] }, linkedItem: { is: null } });
    await page.locator('[data-field="itemType"] select').selectOption({ label: 'Vinculado' });
    await expect
      .poll(() => server.requestsFor('ItemsWithPagination').at(-1)?.variables.where)
      .toEqual({ statusId: { in: [2] }, linkedItem: { isNot: null } });
    await page.getByRole('button', { name: 'Filtrar' }).click();
    // Only the seeded Pinça Kelly is available with a (still empty) set of linked items.
    await expect(page.locator('[data-stock-total]')).toContainText('1 item');
    await expect(page.locator('[data-entity-card]')).toHaveCount(1);
  });

  test('a kit deleted from its details leaves the list', async ({ page, app, server }) => {
    await openStock(page, app, '/stock-list/kits');
    await expect(page.locator('[data-entity-card]').first()).toBeVisible();
    const first = await page.locator('[data-entity-card]').first().getAttribute('data-entity-card');
    await page.locator('[data-entity-card]').first().click();
    await expect(page.locator('[data-stock-details] [data-kit-items-browser]')).toBeVisible();
    // "Cancelar" on the confirmation returns to the list with nothing chosen.
    await page.getByRole('button', { name: 'Excluir', exact: true }).click();
    await expect(page.getByText('Você tem certeza que deseja excluir este Kit?')).toBeVisible();
    await page.getByRole('button', { name: 'Cancelar', exact: true }).click();
    await expect(page.getByText('Você tem certeza que deseja excluir este Kit?')).toHaveCount(0);
    await expect(page.locator('[data-stock-details]')).toHaveCount(0);
    expect(server.requestsFor('DeleteKit')).toEqual([]);
    await page.locator('[data-entity-card]').first().click();
    await expect(page.locator('[data-stock-details] [data-kit-items-browser]')).toBeVisible();
    await page.getByRole('button', { name: 'Excluir', exact: true }).click();
    await expect(page.getByText('Você tem certeza que deseja excluir este Kit?')).toBeVisible();
    await page.getByRole('button', { name: 'Excluir', exact: true }).last().click();
    await expect(page.getByRole('heading', { name: 'Kit Excluído' })).toBeVisible();
    expect(server.requestsFor('DeleteKit').at(-1)?.variables).toMatchObject({ id: Number(first) });
    await page.getByRole('button', { name: 'Sair', exact: true }).click();
    await expect(page.locator('[data-stock-total]')).toContainText('14 kits');
    await expect(page.locator(`[data-entity-card="${first}"]`)).toHaveCount(0);
  });

  test('the light list offers only leaving in the details', async ({ page, app }) => {
    await openStock(page, app, '/stock-list-light/items');
    await page.locator('[data-entity-card]').first().click();
    await expect(page.locator('[data-stock-details] [data-item-linked-items]')).toBeVisible();
    await expect(page.getByRole('button', { name: 'Sair', exact: true })).toBeVisible();
    await expect(page.getByRole('button', { name: 'Excluir', exact: true })).toHaveCount(0);
    await expect(page.getByRole('button', { name: 'Editar', exact: true })).toHaveCount(0);
  });

  test('a list whose read fails says so, with no total of 0, and a retry reads it', async ({ page, app, server }) => {
    server.inject({ operationName: 'KitsWithPagination', status: 503, times: Infinity });
    await openStock(page, app, '/stock-list/kits');
    const failed = page.locator('[data-read-failed]');
    // A read is given up after three more tries, 1, 2 and 4 s apart.
    await expect(failed).toContainText('Erro ao carregar dados', { timeout: 15_000 });
    await expect(page.locator('[data-stock-total]')).toHaveCount(0);
    server.recover('KitsWithPagination');
    await failed.getByRole('button', { name: 'Tentar novamente' }).click();
    await expect(page.locator('[data-stock-total]')).toContainText('15 kits');
    await expect(failed).toHaveCount(0);
  });
});
