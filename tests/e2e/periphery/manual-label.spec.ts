// A manual label created on the test server and printed by Chromium's own printing of the page element.
import { authUserFixture, expect, test } from '../fixtures';
import { countPrints } from '../support/prints';

test('a manual label is created once, printed, and printed again without a new request', async ({
  page,
  app,
  server,
}) => {
  const prints = await countPrints(page);
  await app.open('/manual-label', {
    local: { quarn_config: app.settings() },
    session: { authUser: authUserFixture() },
  });
  await page.locator('input[name="entityName"]').fill('Cuba');
  await page.locator('[data-suggestion]', { hasText: 'Cuba rim' }).click();
  await page.locator('textarea[name="observation"]').fill('lote 7');
  await page.getByRole('button', { name: 'Avançar' }).click();

  await expect(page.getByRole('heading', { name: 'A etiqueta foi impressa?' })).toBeVisible();
  expect(await prints()).toHaveLength(1);
  expect((await prints())[0]).toContain('CUBA RIM');
  expect((await prints())[0]).toContain('RESPONSÁVEL: OPERADOR DE TESTE');
  expect(server.requestsFor('CreateManualLabel')).toHaveLength(1);
  expect(server.requestsFor('CreateManualLabel')[0].variables).toMatchObject({
    createManualLabelInput: { entityName: 'Cuba rim', observation: 'lote 7' },
  });

  await page.getByRole('button', { name: 'Sim, foi impressa' }).click();
  await expect(page.getByText('Impressão Concluída')).toBeVisible();
  await page.getByRole('button', { name: 'Imprimir novamente' }).click();
  await expect(page.getByRole('heading', { name: 'A etiqueta foi impressa?' })).toBeVisible();
  expect(await prints()).toHaveLength(2);
  expect(server.requestsFor('CreateManualLabel')).toHaveLength(1);
});
