import { expect, test } from '../fixtures';
import { choose, holdReplies, next, openSignedIn, readCode } from './support';

test('three materials go into one batch, a material in cleaning is refused, and a double press creates it once', async ({
  page,
  app,
  server,
}) => {
  await openSignedIn(app, '/equipment/link');
  await choose(page, 'equipment', 'Autoclave 2');
  await expect(page.locator('input[name="batch"]')).toHaveValue('101');
  await expect(page.locator('input[name="sterilizationType"]')).toHaveValue('Vapor');
  await next(page).click();

  await expect(page.locator('[data-input-step]')).toBeVisible();
  await readCode(page, 'VD-1001');
  const readMore = page.locator('[data-read-more-step]');
  await expect(readMore.locator('[data-material-list] > *')).toHaveCount(1);

  // Kit 1006 lies in batch 100 of Autoclave 2, still being cleaned.
  await readCode(page, 'VD-1006');
  const held = page.getByRole('dialog').filter({ hasText: 'Material já está vinculado' });
  await expect(held).toContainText(
    'Este material já está vinculado ao Lote 100 do Equipamento Autoclave 2, que consta como em limpeza.',
  );
  await held.getByRole('button', { name: 'Voltar' }).click();

  // A kit item goes with its kit, never alone; a code of no material, even without the prefix, is looked up.
  await readCode(page, 'VD-1005-2');
  const kitItem = page.getByRole('dialog').filter({ hasText: 'Item de kit não pode ser vinculado' });
  await kitItem.getByRole('button', { name: 'Voltar' }).click();
  await readCode(page, 'XYZ-404');
  const unknown = page.getByRole('dialog').filter({ hasText: 'QR Code inexistente' });
  await unknown.getByRole('button', { name: 'Voltar' }).click();
  expect(server.requestsFor('EntityDetailsByBarcode').map((request) => request.variables?.barcode)).toEqual([
    'VD-1001',
    'VD-1006',
    'VD-1005-2',
    'XYZ-404',
  ]);

  await readCode(page, 'VD-1005');
  await readCode(page, 'VD-1005');
  const again = page.getByRole('dialog').filter({ hasText: 'O QR Code lido já foi escaneado.' });
  await expect(again).toBeVisible();
  await again.getByRole('button', { name: 'Voltar' }).click();
  await readCode(page, 'VD-2001');
  await expect(page.locator('[data-read-count="3"]')).toBeVisible();
  await page.getByRole('dialog').getByRole('button', { name: 'Avançar' }).click();

  await expect(page.locator('[data-link-completion="autoclave"]')).toBeVisible();
  await expect(next(page)).toHaveText('Finalizar');
  server.inject({ operationName: 'CreateEquipmentBatch', delayMs: 500 });
  await next(page).dblclick();
  await expect(page.getByText('Os materiais foram vinculados com sucesso!')).toBeVisible();
  const sent = server.requestsFor('CreateEquipmentBatch');
  expect(sent).toHaveLength(1);
  expect(sent[0].variables?.input).toEqual({ equipmentId: 2, batch: 101, kitIds: [1001, 1005], itemIds: [2001] });
});

test('a test routine is created with its routine and without materials', async ({ page, app, server }) => {
  await openSignedIn(app, '/equipment/link-test-routine');
  await choose(page, 'equipment', 'Autoclave Plasma');
  await choose(page, 'testRoutine', 'Bowie-Dick');
  await expect(page.locator('input[name="batch"]')).toHaveValue('11');
  await next(page).click();
  await expect(page.locator('[data-link-completion="test-routine"]')).toBeVisible();
  await next(page).click();
  // The completion step says it too: the result dialog is what follows the creation.
  await expect(page.getByRole('dialog').getByText('O teste de rotina foi vinculado com sucesso')).toBeVisible();
  expect(server.requestsFor('CreateEquipmentBatch')[0].variables?.input).toEqual({
    equipmentId: 3,
    batch: 11,
    kitIds: [],
    itemIds: [],
    testRoutineId: 1,
  });
});

test('a failed test routine is redone with its own routine, carrying the failed batch', async ({
  page,
  app,
  server,
}) => {
  await openSignedIn(app, '/equipment/batch-details/3/4');
  await expect(page.locator('[data-batch-details="4"] [data-test-routine]')).toHaveText('Bowie-Dick');
  await page.getByRole('button', { name: 'Refazer Lote' }).click();
  await expect(page).toHaveURL(/\/equipment\/link-test-routine\/4\/1$/);
  const routine = page.locator('[data-field="testRoutine"] select');
  await expect(routine).toBeEnabled({ timeout: 15_000 });
  await expect(routine.locator('option:checked')).toHaveText('BOWIE-DICK');
  await choose(page, 'equipment', 'Autoclave Plasma');
  await next(page).click();
  await expect(page.locator('[data-link-completion="test-routine"]')).toBeVisible();
  await next(page).click();
  // The completion step says it too: the result dialog is what follows the creation.
  await expect(page.getByRole('dialog').getByText('O teste de rotina foi vinculado com sucesso')).toBeVisible();
  expect(server.requestsFor('CreateEquipmentBatch')[0].variables?.input).toEqual({
    equipmentId: 3,
    batch: 11,
    kitIds: [],
    itemIds: [],
    previousBatchId: 4,
    testRoutineId: 1,
  });
});

test('a material deleted while another code is looked up stays deleted when the reply lands', async ({
  page,
  app,
  server,
}) => {
  await openSignedIn(app, '/equipment/link');
  await choose(page, 'equipment', 'Autoclave 2');
  await expect(page.locator('input[name="batch"]')).toHaveValue('101');
  await next(page).click();
  await expect(page.locator('[data-input-step]')).toBeVisible();
  await readCode(page, 'VD-1001');
  const list = page.locator('[data-read-more-step] [data-material-list]');
  await expect(list).toContainText('Kit Conferência');
  await readCode(page, 'VD-2001');
  await expect(page.locator('[data-read-count="2"]')).toBeVisible();

  const lookups = await holdReplies(page, server.url, 'EntityDetailsByBarcode');
  await readCode(page, 'VD-1005');
  await expect.poll(lookups.held).toBe(1);
  await list.getByRole('button', { name: 'Delete' }).first().click();
  await page.getByRole('dialog').last().getByRole('button', { name: 'Excluir' }).click();
  await expect(list).not.toContainText('Kit Conferência');
  await lookups.release();

  await expect(list).toContainText('Kit Básico');
  await expect(page.locator('[data-read-count="2"]')).toBeVisible();
  await expect(list).not.toContainText('Kit Conferência');
  await page.getByRole('dialog').getByRole('button', { name: 'Avançar' }).click();
  await next(page).click();
  await expect(page.getByText('Os materiais foram vinculados com sucesso!')).toBeVisible();
  expect(server.requestsFor('CreateEquipmentBatch')[0].variables?.input).toEqual({
    equipmentId: 2,
    batch: 101,
    kitIds: [1005],
    itemIds: [2001],
  });
});

test('the link says it is done only once the server has recorded the batch, and shows the send under way', async ({
  page,
  app,
  server,
}) => {
  await openSignedIn(app, '/equipment/link');
  await choose(page, 'equipment', 'Autoclave 2');
  await expect(page.locator('input[name="batch"]')).toHaveValue('101');
  await next(page).click();
  await expect(page.locator('[data-input-step]')).toBeVisible();
  await readCode(page, 'VD-1001');
  await expect(page.locator('[data-read-count="1"]')).toBeVisible();
  await page.getByRole('dialog').getByRole('button', { name: 'Avançar' }).click();

  const completion = page.locator('[data-link-completion="autoclave"]');
  await expect(completion.locator('[data-link-review]')).toContainText('Confira o vínculo');
  await expect(page.getByText('Vínculo concluído')).toHaveCount(0);
  await expect(page.getByText(/vinculados com sucesso/)).toHaveCount(0);

  const creation = await holdReplies(page, server.url, 'CreateEquipmentBatch');
  await next(page).click();
  await expect(completion.locator('[data-link-sending]')).toContainText('Enviando o vínculo…');
  await expect(next(page)).toBeDisabled();
  await expect(page.locator('[data-step-back]')).toBeDisabled();
  await expect.poll(creation.held).toBe(1);
  await expect(page.getByText('Vínculo concluído')).toHaveCount(0);

  await creation.release();
  await expect(page.getByText('Os materiais foram vinculados com sucesso!')).toBeVisible();
  await expect(completion).toContainText('Os materiais foram vinculados com sucesso à autoclave');
  expect(server.requestsFor('CreateEquipmentBatch')).toHaveLength(1);
});
