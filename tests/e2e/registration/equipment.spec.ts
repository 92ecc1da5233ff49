import { readFileSync } from 'node:fs';
import type { Page } from '@playwright/test';
import { expect, test } from '../fixtures';
import { cameraLaunchOptions, choose, next, openSignedIn } from './support';

test.use({ launchOptions: cameraLaunchOptions });

const defaultPicture = readFileSync(new URL('../../../public/img/equipment-default.png', import.meta.url));

async function fillEquipment(page: Page) {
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
}

test('an equipment saved without a photo carries the default picture as a data URL', async ({ page, app, server }) => {
  await openSignedIn(app, '/equipment/register');
  await fillEquipment(page);
  await next(page).click();
  const success = page.getByRole('dialog').filter({ hasText: 'Equipamento Cadastrado!' });
  await expect(success.getByRole('heading', { name: 'Equipamento Cadastrado!' })).toBeVisible();
  // Its one way out goes home; the name stands out in bold.
  await expect(success.locator('b')).toHaveText('AUTOCLAVE 2');
  await expect(success.getByRole('button', { name: 'Sair', exact: true })).toHaveCount(1);

  const [sent] = server.requestsFor('CreateEquipment');
  const input = sent.variables!.input as Record<string, unknown>;
  expect(input).toMatchObject({ name: 'Autoclave 2', license: 'LIC-002', lastBatch: 12, sterilizationTypeId: 1 });
  const [, body] = String(input.photo).split('base64,');
  expect(Buffer.from(body, 'base64').equals(defaultPicture)).toBe(true);
});

test('a default picture that cannot be read sends nothing and says so', async ({ page, app, server }) => {
  await openSignedIn(app, '/equipment/register');
  await fillEquipment(page);
  await page.route('**/img/equipment-default.png', (route) => route.fulfill({ status: 404, body: '' }));
  await next(page).click();
  const unread = page
    .getByRole('dialog')
    .filter({ hasText: 'A foto do equipamento não pôde ser lida. Nada foi salvo' });
  await expect(unread).toBeVisible();
  expect(server.requestsFor('CreateEquipment')).toHaveLength(0);
  await unread.getByRole('button', { name: 'Voltar' }).click();
  await expect(unread).toHaveCount(0);

  await page.unroute('**/img/equipment-default.png');
  await next(page).click();
  await expect(page.getByRole('heading', { name: 'Equipamento Cadastrado!' })).toBeVisible();
  expect(server.requestsFor('CreateEquipment')).toHaveLength(1);
});
