// A list's total and rows wait for its first answer, and a failed first read shows neither.
import type { Page } from '@playwright/test';
import { expect, test } from '../fixtures';
import { holdReplies, openSignedIn } from './support';

const openTab = (page: Page) => page.getByRole('tab', { name: 'Histórico dos equipamentos' }).click();

const lists: { name: string; path: string; operation: string; list: string; total: string; then?: typeof openTab }[] = [
  {
    name: 'the equipment list',
    path: '/equipment',
    operation: 'EquipmentsWithPagination',
    list: '[data-equipment-list]',
    total: 'Total: 4 equipamentos',
  },
  {
    name: 'the batch history',
    path: '/equipment/history',
    operation: 'EquipmentBatchesWithPagination',
    list: '[data-batch-history]',
    total: 'Total: 7 lotes',
  },
  {
    name: "an equipment's history tab",
    path: '/equipment/details/2',
    operation: 'BatchesByEquipmentWithPagination',
    list: '[data-equipment-history]',
    total: 'Total: 3 lotes',
    then: openTab,
  },
];

for (const { name, path, operation, list, total, then } of lists) {
  test(`${name} says it is loading until its first answer, never a total or an empty list`, async ({
    page,
    app,
    server,
  }) => {
    const replies = await holdReplies(page, server.url, operation);
    await openSignedIn(app, path);
    await then?.(page);
    await expect.poll(replies.held).toBeGreaterThan(0);
    const screen = page.locator(list);
    await expect(screen.locator('[data-list-total-loading]')).toBeVisible();
    await expect(screen).not.toContainText(/Total: \d/);
    await expect(screen.locator('[data-empty-state]')).toHaveCount(0);
    await replies.release();
    await expect(screen).toContainText(total);
    await expect(screen.locator('[data-list-total-loading]')).toHaveCount(0);
  });

  test(`${name} whose first read fails says so, with no total, and a retry reads it`, async ({ page, app, server }) => {
    server.inject({ operationName: operation, status: 503, times: Infinity });
    await openSignedIn(app, path);
    await then?.(page);
    const screen = page.locator(list);
    const failed = screen.locator('[data-read-failed]');
    // A read is given up after three more tries, 1, 2 and 4 s apart.
    await expect(failed).toContainText('Erro ao carregar dados', { timeout: 15_000 });
    await expect(screen).not.toContainText('Total:');
    await expect(screen.locator('[data-empty-state]')).toHaveCount(0);
    server.recover(operation);
    await failed.getByRole('button', { name: 'Tentar novamente' }).click();
    await expect(screen).toContainText(total);
    await expect(failed).toHaveCount(0);
  });
}
