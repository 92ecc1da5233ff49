import { cameraLaunchOptions, expect, test } from '../fixtures';
import { back, choose, next, openSignedIn, readCode } from './support';

test.use({ launchOptions: cameraLaunchOptions });

test('a failure is reported with a photo and a reason, and its redo carries the failed batch', async ({
  page,
  app,
  server,
}) => {
  // Photographing, cropping and a second flow after it: a long test on a loaded machine.
  test.slow();
  await openSignedIn(app, '/equipment/failure-flow/3/5');
  await expect(page.locator('[data-closing-details="failure"]')).toBeVisible({ timeout: 15_000 });
  await expect(page.locator('[data-field="testResult"] select')).toBeDisabled();
  await choose(page, 'testType', 'Biológico');
  await choose(page, 'testResult', 'Reprovado');
  await expect(next(page)).toBeDisabled();
  await page.locator('textarea[name="reason"]').fill('Indicador biológico positivo');
  await expect(next(page)).toBeEnabled();
  await next(page).click();

  const capture = page.locator('[data-photo-capture]');
  await expect(capture).toBeEnabled({ timeout: 15_000 });
  await capture.click();
  await expect(page.locator('[data-crop-dialog] .cropper-canvas')).toBeVisible({ timeout: 10_000 });
  await page.getByRole('button', { name: 'Salvar' }).click();
  await expect(next(page)).toHaveText('Avançar');
  await next(page).click();

  const save = page.locator('[data-closing-save="failure"]');
  await expect(save.locator('[data-batch-status="FAILURE"]')).toBeVisible();
  await expect(save).toContainText('INDICADOR BIOLÓGICO POSITIVO');
  await expect(save).toContainText('Kit Sem Peso');
  await next(page).click();
  await expect(page.getByText('Registro de falha realizado com sucesso!')).toBeVisible();
  const [closing] = server.requestsFor('UpdateBatchStatus');
  const input = closing.variables?.input as { photos: { path: string }[] };
  expect(input).toMatchObject({ id: 5, isSuccess: false, reason: 'Indicador biológico positivo', testTypeId: 1 });
  expect(input.photos).toHaveLength(1);
  expect(input.photos[0].path).toMatch(/^data:image\//);

  await page.getByRole('button', { name: 'Refazer Lote' }).click();
  await expect(page).toHaveURL(/\/equipment\/link\/5$/);
  await choose(page, 'equipment', 'Autoclave Plasma');
  await next(page).click();
  const list = page.locator('[data-read-more-step] [data-material-list]');
  await expect(list).toContainText('Kit Sem Peso');

  // The operator's own read and deletion survive a step back and forth.
  await readCode(page, 'VD-1001');
  await expect(list).toContainText('Kit Conferência');
  await list.getByRole('button', { name: 'Delete' }).first().click();
  await page.getByRole('dialog').last().getByRole('button', { name: 'Excluir' }).click();
  await expect(list).not.toContainText('Kit Sem Peso');
  await page.getByRole('dialog').getByRole('button', { name: 'Avançar' }).click();
  await expect(page.locator('[data-link-completion]')).toBeVisible();
  await back(page).click();
  await expect(list).toContainText('Kit Conferência');
  await expect(list).not.toContainText('Kit Sem Peso');
  await page.getByRole('dialog').getByRole('button', { name: 'Avançar' }).click();
  await next(page).click();
  await expect(page.getByText('Os materiais foram vinculados com sucesso!')).toBeVisible();
  expect(server.requestsFor('CreateEquipmentBatch')[0].variables?.input).toEqual({
    equipmentId: 3,
    batch: 11,
    kitIds: [1001],
    itemIds: [],
    previousBatchId: 5,
  });
});

test('the success flow needs its observations and saves without photos', async ({ page, app, server }) => {
  await openSignedIn(app, '/equipment/success-flow/3/5');
  await expect(page.locator('[data-closing-details="success"]')).toBeVisible({ timeout: 15_000 });
  await choose(page, 'testType', 'Químico');
  await expect(page.locator('[data-field="testResult"] option')).toHaveText([/Selecione/, 'CONFORME', 'NÃO CONFORME']);
  await choose(page, 'testResult', 'Conforme');
  await expect(next(page)).toBeDisabled();
  await page.locator('textarea[name="reason"]').fill('x'.repeat(450));
  await expect(page.locator('textarea[name="reason"]')).toHaveValue('x'.repeat(400));
  await next(page).click();
  await expect(next(page)).toHaveText('Avançar');
  await next(page).click();
  await expect(page.locator('[data-closing-save="success"] [data-batch-status="SUCCESS"]')).toBeVisible();
  await next(page).click();
  await expect(page.getByText('O lote foi atualizado com o sucesso reportado.')).toBeVisible();
  expect(server.requestsFor('UpdateBatchStatus')[0].variables?.input).toMatchObject({
    id: 5,
    isSuccess: true,
    testTypeId: 2,
    testResultId: 3,
    photos: [],
  });
});
