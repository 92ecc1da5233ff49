import type { Page } from '@playwright/test';
import { expect, test } from '../fixtures';
import { cameraLaunchOptions, choose, next, openSignedIn, readCode, scriptScale, takePhoto } from './support';

test.use({ launchOptions: cameraLaunchOptions });
// Each photo waits for the camera's 3-s countdown.
test.describe.configure({ timeout: 120_000 });

async function fillKitData(page: Page) {
  await page.locator('input[name="name"]').fill('Kit Cardio');
  await page.locator('input[name="supplier"]').fill('Fornecedor Sul');
  await choose(page, 'sterilizationType', 'Vapor');
  await choose(page, 'arsenalType', 'Geral');
  await page.locator('input[name="doctor"]').fill('Dr. Pedro Alves');
  await choose(page, 'medicalSpecialty', 'Ortopedia');
  await expect(next(page)).toBeEnabled();
  await next(page).click();
}

async function addEntry(page: Page, index: number, name: string, isPackage: boolean, code?: string) {
  if (code) await readCode(page, code);
  else await page.locator('[data-without-qr]').click();
  const path = `kitItems.${index}`;
  await page.locator(`input[name="${path}.name"]`).fill(name);
  await page.locator(`input[name="${path}.shortName"]`).fill(name.slice(0, 4));
  if (isPackage) {
    await page.getByText('Este item é uma caixa?').click();
    await choose(page, `${path}.packageType`, 'Caixa');
  } else {
    await choose(page, `${path}.itemType`, 'Pinça');
  }
  await expect(next(page)).toHaveText('Próximo');
  await expect(next(page)).toBeEnabled();
  await next(page).click();
  await takePhoto(page);
  await expect(page.getByRole('heading', { name: 'Item Cadastrado' })).toBeVisible();
  await page.getByRole('button', { name: /Confirmar|Continuar|Ok/i }).click();
}

test.describe('kit registration with double weighing', () => {
  test('weighings 1500.0 and 1500.25 are sent back to weigh again; 1500.0 and 1500.2 save the kit', async ({
    page,
    app,
    server,
    bridge,
  }) => {
    const scale = scriptScale(bridge, [1500, 1500, 500, 500, 50, 50, 1500.25, 1500.25]);
    await openSignedIn(app, '/register/kit');
    await readCode(page, 'VD-900');
    await fillKitData(page);
    await takePhoto(page);
    await expect(page.getByRole('heading', { name: 'Bom Trabalho' })).toBeVisible();
    await page.getByRole('button', { name: /Confirmar|Continuar|Ok/i }).click();

    // The kit's own code is refused for an entry.
    await readCode(page, 'VD-900');
    await expect(page.getByRole('heading', { name: 'Kit existente no Arsenal' })).toBeVisible();
    await page.getByRole('button', { name: 'Voltar' }).click();

    await addEntry(page, 0, 'Caixa Metal', true, 'VD-901');
    await expect(page.locator('[data-entries-count="1"]')).toContainText('de 2 mínimo obrigatório');
    await expect(next(page)).toBeDisabled();
    await addEntry(page, 1, 'Pinça Kelly', false);
    await expect(page.locator('[data-finished-entries] [data-image-card]')).toHaveCount(2);
    await expect(next(page)).toHaveText('Concluir Cadastro');
    await next(page).click();

    await expect(page.locator('[data-kit-summary="differ"]')).toBeVisible({ timeout: 15_000 });
    await expect(next(page)).toHaveText('Refazer');
    expect(server.requestsFor('CreateKit')).toHaveLength(0);
    scale.push(1500, 1500, 1500.2, 1500.2);
    await next(page).click();
    await expect(page.getByRole('heading', { name: 'Bom Trabalho' })).toBeVisible({ timeout: 15_000 });
    await page.getByRole('button', { name: /Confirmar|Continuar|Ok/i }).click();
    await expect(page.locator('[data-finished-entries] [data-image-card]')).toHaveCount(2);
    await next(page).click();

    await expect(page.locator('[data-kit-summary="agree"]')).toBeVisible({ timeout: 15_000 });
    await expect(next(page)).toHaveText('Concluir Cadastro');
    await next(page).click();
    await expect(page.getByRole('heading', { name: 'Kit Cadastrado' })).toBeVisible();

    const [sent] = server.requestsFor('CreateKit');
    const input = sent.variables!.input as Record<string, unknown> & { kitItems: Record<string, unknown>[] };
    expect(input).toMatchObject({ barcode: 'VD-900', initialWeight: 1500, finalWeight: 1500.2, arsenalTypeId: 1 });
    expect(input.kitItems).toEqual([
      expect.objectContaining({ barcode: 'VD-901', weight: 500, isPackage: true, packageTypeId: 1 }),
      expect.objectContaining({ weight: 50, isPackage: false, itemTypeId: 1 }),
    ]);
    expect(input.kitItems[0]).not.toHaveProperty('itemTypeId');
    expect(input.kitItems[1]).not.toHaveProperty('packageTypeId');
    expect(input.kitItems[1].barcode ?? null).toBeNull();
  });

  test('"Concluir Cadastro" shows once an entry is finished; a finished entry\'s code is edited in its own dialog', async ({
    page,
    app,
    bridge,
  }) => {
    scriptScale(bridge, [1500, 1500, 500, 500]);
    await openSignedIn(app, '/register/kit');
    await readCode(page, 'VD-910');
    await fillKitData(page);
    await takePhoto(page);
    await page.getByRole('button', { name: /Confirmar|Continuar|Ok/i }).click();
    await expect(page.locator('[data-register-qr]')).toBeVisible();
    await expect(next(page)).toHaveCount(0);

    await addEntry(page, 0, 'Caixa Metal', true, 'VD-911');
    await expect(next(page)).toHaveText('Concluir Cadastro');
    await expect(next(page)).toHaveAttribute('data-color', 'green');

    const entry = page.locator('[data-finished-entries] [data-entry="0"]');
    await entry.getByRole('button', { name: 'Edit' }).click();
    const editing = page.getByRole('dialog').filter({ hasText: 'Editar QR Code' });
    await expect(editing).toBeVisible();
    // Leaving keeps the entry's code and returns to the reader of the next entry.
    await editing.getByRole('button', { name: 'Sair' }).click();
    await expect(editing).toHaveCount(0);
    await expect(page.getByRole('heading', { name: 'Adicione mais itens' })).toBeVisible();
    expect(
      await page.evaluate(() => document.querySelectorAll('[data-finished-entries] [data-image-card]').length),
    ).toBe(1);

    // A new code goes on through that entry's own data.
    await entry.getByRole('button', { name: 'Edit' }).click();
    await expect(editing).toBeVisible();
    await readCode(page, 'VD-912');
    await expect(page.locator('input[name="kitItems.0.name"]')).toHaveValue('Caixa Metal');
  });

  test('a kit code without the prefix is refused before any look-up', async ({ page, app, server }) => {
    await openSignedIn(app, '/register/kit');
    await readCode(page, 'KIT-1');
    await expect(page.getByRole('heading', { name: 'QR Code inválido' })).toBeVisible();
    expect(server.requestsFor('ConsultBarcode')).toHaveLength(0);
  });
});

test.describe('kit registration whose reply is lost', () => {
  test('the browser sends the kit again by itself; the refusal of its code is read back as the kit made', async ({
    page,
    app,
    server,
    bridge,
  }) => {
    scriptScale(bridge, [1500, 1500, 500, 500, 50, 50, 1500.1, 1500.1]);
    await openSignedIn(app, '/register/kit');
    await readCode(page, 'VD-900');
    await fillKitData(page);
    await takePhoto(page);
    await page.getByRole('button', { name: /Confirmar|Continuar|Ok/i }).click();
    await addEntry(page, 0, 'Caixa Metal', true, 'VD-901');
    await addEntry(page, 1, 'Pinça Kelly', false);
    await next(page).click();
    await expect(page.locator('[data-kit-summary="agree"]')).toBeVisible({ timeout: 15_000 });
    // Cut before the reply's first byte on a connection used before: Chromium sends the POST again,
    // and the server refuses the code the first one took.
    server.inject({ operationName: 'CreateKit', cut: true });
    await next(page).click();
    await expect(page.getByRole('heading', { name: 'Kit Cadastrado' })).toBeVisible();
    await expect(page.getByText('já pertence a outro material')).toHaveCount(0);
    expect(
      server.data.registrations.filter((entry: { document: string }) => entry.document === 'CreateKit'),
    ).toHaveLength(1);
    expect(server.data.kits.filter((kit: { barcode: string }) => kit.barcode === 'VD-900')).toHaveLength(1);
    expect(server.requestsFor('Kit').at(-1)?.variables).toMatchObject({ barcode: 'VD-900' });
  });
});
