import { expect, pathOf, test } from '../fixtures';
import { authUserFixture } from '../fixtures';
import { openStock } from './support';

test.describe('stock lists', () => {
  test('the kit list opens newest first with the total of the server', async ({ page, app, server }) => {
    await openStock(page, app, '/stock-list/kits');
    await expect(page.getByRole('heading', { name: 'Kits no Arsenal' })).toBeVisible();
    await expect(page.locator('[data-stock-total]')).toContainText('15 kits');
    expect(server.requestsFor('KitsWithPagination').at(-1)?.variables).toMatchObject({
      orderBy: { updatedAt: 'desc' },
      take: 12,
      skip: 0,
    });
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
