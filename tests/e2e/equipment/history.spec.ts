import type { Page } from '@playwright/test';
import { expect, test } from '../fixtures';
import { holdReplies, openSignedIn } from './support';

/** The batch ids of the rows, top to bottom. */
const rowIds = (page: Page, list: string) => () =>
  page
    .locator(`${list} [data-batch-row]`)
    .evaluateAll((rows) => rows.map((row) => Number(row.getAttribute('data-batch-row'))));

async function pick(page: Page, filter: string, names: string[]) {
  await page.locator(`[data-filter-field="${filter}"] button`).click();
  const picker = page.locator(`[data-option-picker="${filter}"]`);
  for (const name of names) await picker.getByText(name, { exact: true }).click();
  await page.getByRole('button', { name: 'Salvar' }).click();
}

test('the history tab waits with a spinner, turns to the oldest first and filters by status', async ({
  page,
  app,
  server,
}) => {
  const replies = await holdReplies(page, server.url, 'BatchesByEquipmentWithPagination');
  await openSignedIn(app, '/equipment/details/2');
  await page.getByRole('tab', { name: 'Histórico dos equipamentos' }).click();
  const history = page.locator('[data-equipment-history]');
  const loading = history.locator('[data-history-loading]');
  await expect.poll(replies.held).toBeGreaterThan(0);
  await expect(loading).toBeVisible();
  await expect(history.locator('[data-batch-table]')).toHaveCount(0);
  await replies.release();
  await expect.poll(rowIds(page, '[data-equipment-history]')).toEqual([3, 2, 1]);
  await expect(loading).toHaveCount(0);

  // The order changes while the dialog is open: the new page loads under it, without the spinner.
  replies.hold();
  await history.getByRole('button', { name: 'Filter' }).click();
  await page.locator('[data-field="order"] select').selectOption({ label: 'Mais antigos' });
  await expect.poll(replies.held).toBeGreaterThan(0);
  await expect(loading).toHaveCount(0);
  await pick(page, 'status', ['Falha', 'Sucesso']);
  await page.getByRole('button', { name: 'Filtrar' }).click();
  await expect(loading).toBeVisible();
  await replies.release();
  await expect.poll(rowIds(page, '[data-equipment-history]')).toEqual([1, 2]);
  expect(server.requestsFor('BatchesByEquipmentWithPagination').at(-1)?.variables).toMatchObject({
    id: 2,
    where: { status: { in: ['FAILURE', 'SUCCESS'] } },
    orderBy: { createdAt: 'asc' },
    take: 12,
    skip: 0,
  });
  await expect(history.locator('[data-filter-tags]')).toContainText('Mais antigos');

  // A search joins the chosen statuses in one condition.
  await history.locator('input[type="search"]').first().fill('99');
  await expect.poll(rowIds(page, '[data-equipment-history]')).toEqual([2]);
  expect(server.requestsFor('BatchesByEquipmentWithPagination').at(-1)?.variables?.where).toEqual({
    status: { in: ['FAILURE', 'SUCCESS'] },
    batch: { equals: 99 },
  });
  await expect(history).toContainText('Total: 1 lote');
});

test('the batch history filters by routine and equipment, and clearing returns to the newest first', async ({
  page,
  app,
  server,
}) => {
  await openSignedIn(app, '/equipment/history');
  const list = '[data-batch-history]';
  await expect.poll(rowIds(page, list)).toEqual([3, 5, 4, 2, 1, 7, 6]);
  await expect(page.locator(list)).toContainText('Total: 7 lotes');

  await page.locator(list).getByRole('button', { name: 'Filter' }).click();
  await pick(page, 'testRoutineId', ['Bowie-Dick']);
  await page.getByRole('button', { name: 'Filtrar' }).click();
  await expect.poll(rowIds(page, list)).toEqual([4]);
  await expect(page.locator('[data-batch-row="4"]')).toContainText('9 - Bowie-Dick');

  await page.locator(list).getByRole('button', { name: 'Filter' }).click();
  await pick(page, 'equipmentId', ['Autoclave 2']);
  await page.getByRole('button', { name: 'Filtrar' }).click();
  await expect(page.locator(`${list} [data-empty-state]`)).toBeVisible();
  expect(server.requestsFor('EquipmentBatchesWithPagination').at(-1)?.variables?.where).toEqual({
    testRoutineId: { in: [1] },
    equipmentId: { in: [2] },
  });

  await page.locator(list).getByRole('button', { name: 'Limpar busca' }).click();
  await expect.poll(rowIds(page, list)).toEqual([3, 5, 4, 2, 1, 7, 6]);
  expect(server.requestsFor('EquipmentBatchesWithPagination').at(-1)?.variables).toMatchObject({
    where: {},
    orderBy: { createdAt: 'desc' },
  });

  // The dialog's own clear button clears as well, and closes the dialog.
  await page.locator(list).getByRole('button', { name: 'Filter' }).click();
  await pick(page, 'testRoutineId', ['Bowie-Dick']);
  await expect.poll(rowIds(page, list)).toEqual([4]);
  await page.getByRole('button', { name: 'Limpar filtro', exact: true }).click();
  await expect.poll(rowIds(page, list)).toEqual([3, 5, 4, 2, 1, 7, 6]);
  await expect(page.getByRole('button', { name: 'Filtrar' })).toHaveCount(0);
});
