import { expect, test } from '../fixtures';
import { choose, next, openSignedIn } from './support';

// A reply lost after the status line: the browser does not send the POST again, the page reads back.
test('a batch whose reply is lost after the server made it is one batch, shown as made', async ({
  page,
  app,
  server,
}) => {
  await openSignedIn(app, '/equipment/link-test-routine');
  await choose(page, 'equipment', 'Autoclave Plasma');
  await choose(page, 'testRoutine', 'Bowie-Dick');
  await expect(page.locator('input[name="batch"]')).toHaveValue('11');
  await next(page).click();
  await expect(page.locator('[data-link-completion="test-routine"]')).toBeVisible();
  server.inject({ operationName: 'CreateEquipmentBatch', cut: 'partial' });
  await next(page).click();
  await expect(page.getByRole('dialog').getByText('O teste de rotina foi vinculado com sucesso')).toBeVisible();
  expect(server.requestsFor('CreateEquipmentBatch')).toHaveLength(1);
  expect(server.data.equipmentBatches.filter((batch: { batch: number }) => batch.batch === 11)).toHaveLength(1);
  expect(server.requestsFor('BatchesByEquipmentWithPagination').at(-1)?.variables).toMatchObject({
    id: 3,
    where: { batch: 11 },
  });
});

test('a batch whose send and read back both fail offers a retry that reads back before it sends', async ({
  page,
  app,
  server,
}) => {
  await openSignedIn(app, '/equipment/link-test-routine');
  await choose(page, 'equipment', 'Autoclave Plasma');
  await choose(page, 'testRoutine', 'Bowie-Dick');
  await next(page).click();
  await expect(page.locator('[data-link-completion="test-routine"]')).toBeVisible();
  server.inject({ operationName: 'CreateEquipmentBatch', cut: 'partial' });
  server.inject({ operationName: 'BatchesByEquipmentWithPagination', status: 503 });
  await next(page).click();
  await expect(page.getByText('Ops, um erro ocorreu!')).toBeVisible();
  await page.getByRole('button', { name: 'Tentar novamente' }).click();
  await expect(page.getByRole('dialog').getByText('O teste de rotina foi vinculado com sucesso')).toBeVisible();
  expect(server.requestsFor('CreateEquipmentBatch')).toHaveLength(1);
  expect(server.data.equipmentBatches.filter((batch: { batch: number }) => batch.batch === 11)).toHaveLength(1);
});
