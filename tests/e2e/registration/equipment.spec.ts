import { readFileSync } from 'node:fs';
import { expect, test } from '../fixtures';
import { cameraLaunchOptions, choose, next, openSignedIn } from './support';

test.use({ launchOptions: cameraLaunchOptions });

const defaultPicture = readFileSync(new URL('../../../public/img/equipment-default.png', import.meta.url));

test('an equipment saved without a photo carries the default picture as a data URL', async ({ page, app, server }) => {
  await openSignedIn(app, '/equipment/register');
  await page.locator('input[name="name"]').fill('Autoclave 2');
  await choose(page, 'sterilizationType', 'Vapor');
  await page.locator('input[name="license"]').fill('LIC-002');
  const lastBatch = page.locator('input[name="lastBatch"]');
  await lastBatch.fill('0');
  await expect(next(page)).toBeDisabled();
  await lastBatch.fill('12');
  await expect(next(page)).toBeEnabled();
  await next(page).click();

  await expect(next(page)).toHaveText('Avançar');
  await next(page).click();
  await expect(page.locator('[data-equipment-review]')).toBeVisible();
  await expect(next(page)).toHaveText('Salvar');
  await next(page).click();
  await expect(page.getByRole('heading', { name: 'Equipamento Cadastrado!' })).toBeVisible();

  const [sent] = server.requestsFor('CreateEquipment');
  const input = sent.variables!.input as Record<string, unknown>;
  expect(input).toMatchObject({ name: 'Autoclave 2', license: 'LIC-002', lastBatch: 12, sterilizationTypeId: 1 });
  const [, body] = String(input.photo).split('base64,');
  expect(Buffer.from(body, 'base64').equals(defaultPicture)).toBe(true);
});
