import { expect, test } from '../fixtures';
import { openSignedIn } from './support';
import { dialogOf } from '../support/dialogs';

test('deleting an equipment asks first, and the list no longer shows it', async ({ page, app, server }) => {
  await openSignedIn(app, '/equipment');
  const row = page.locator('[data-equipment-row="4"]');
  await expect(row).toContainText('Autoclave Reserva');
  await row.click();

  await expect(page.getByText('Último lote vinculado')).toBeVisible();
  await page.locator('[data-delete-equipment]').click();
  const confirm = page.getByRole('dialog').filter({ hasText: 'Você tem certeza que deseja excluir este equipamento?' });
  await expect(confirm).toBeVisible();
  expect(server.requestsFor('DeleteEquipment')).toHaveLength(0);
  await confirm.getByRole('button', { name: 'Excluir' }).dblclick();

  await expect(page.getByText('O equipamento foi excluído com sucesso!')).toBeVisible();
  expect(server.requestsFor('DeleteEquipment').map((request) => request.variables?.id)).toEqual([4]);
  await dialogOf(page, 'O equipamento foi excluído com sucesso!').getByRole('button', { name: 'Sair' }).click();
  await expect(page.locator('[data-equipment-row="2"]')).toBeVisible();
  await expect(page.locator('[data-equipment-row="4"]')).toHaveCount(0);
});

test('an equipment with batches offers no deletion and shows its latest batch and history', async ({ page, app }) => {
  await openSignedIn(app, '/equipment/details/2');
  await expect(page.locator('[data-batch-view] [data-equipment-card]')).toContainText('Autoclave 2');
  // The latest batch holds kit 1006 alone, though an older one holds more.
  await expect(page.locator('[data-batch-materials]')).toContainText('Kit Curativo');
  await expect(page.locator('[data-delete-equipment]')).toHaveCount(0);

  await page.getByRole('tab', { name: 'Histórico dos equipamentos' }).click();
  await expect(page.locator('[data-batch-row]')).toHaveCount(3);
  const search = page.locator('[data-equipment-history] input[type="search"]');
  await search.pressSequentially('9a-9 ');
  await expect(search).toHaveValue('99');
  await expect(page.locator('[data-batch-row]')).toHaveCount(1);
  await expect(page.locator('[data-batch-row="2"]')).toContainText('Falha');
});

test('the list opens with the latest update first, filters by sterilization type and counts', async ({
  page,
  app,
  server,
}) => {
  await openSignedIn(app, '/equipment');
  const list = page.locator('[data-equipment-list]');
  const rowIds = () =>
    list
      .locator('[data-equipment-row]')
      .evaluateAll((rows) => rows.map((row) => Number(row.getAttribute('data-equipment-row'))));
  await expect.poll(rowIds).toEqual([2, 3, 4, 1]);
  await expect
    .poll(() => server.requestsFor('EquipmentsWithPagination').at(-1)?.variables?.orderBy)
    .toEqual({ updatedAt: 'desc' });
  await expect(list).toContainText('Total: 4 equipamentos');

  await list.getByRole('button', { name: 'Filter' }).click();
  await page.locator('[data-filter-field="sterilizationTypeId"] button').click();
  await page.locator('[data-option-picker="sterilizationTypeId"]').getByText('Plasma', { exact: true }).click();
  await page.getByRole('button', { name: 'Salvar' }).click();
  await page.getByRole('button', { name: 'Filtrar' }).click();
  await expect.poll(rowIds).toEqual([3]);
  expect(server.requestsFor('EquipmentsWithPagination').at(-1)?.variables).toMatchObject({
    where: { sterilizationTypeId: { in: [2] } },
    skip: 0,
  });
  await expect(list).toContainText('Total: 1 equipamento');

  await list.locator('input[type="search"]').fill('Reserva');
  await expect(list.locator('[data-empty-state]')).toContainText('Nenhum equipamento encontrado');
  await expect(list).toContainText('Total: 0 equipamento');
});
