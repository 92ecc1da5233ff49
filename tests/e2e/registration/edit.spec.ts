import type { Page } from '@playwright/test';
import { expect, test } from '../fixtures';
import { editedKit } from './editFixtures';
import { cameraLaunchOptions, choose, openSignedIn, scriptScale, takePhoto } from './support';

// A new entry is photographed on the fake camera.
test.use({ launchOptions: cameraLaunchOptions });

const tabNext = (page: Page) => page.locator('[data-tab-next]');
const entries = (page: Page) => page.locator('[data-kit-items-tab] [data-image-card]');

test.describe('kit edit', () => {
  test('removing an item asks for the whole kit on the scale before the update, which carries the new weight', async ({
    page,
    app,
    server,
    bridge,
  }) => {
    server.data.kits.push(editedKit());
    scriptScale(bridge, [1450.4]);
    await openSignedIn(app, '/edit/kit/7001');
    await expect(page.locator('[data-edit-details="kit"] input[name="name"]')).toHaveValue('Kit Edição');

    await page.getByRole('tab', { name: 'Itens' }).click();
    await expect(entries(page)).toHaveCount(3);
    await page.locator('[data-kit-items-tab] input[type="search"]').fill('tes');
    await expect(entries(page)).toHaveCount(1);
    await entries(page).first().getByRole('button', { name: 'Delete' }).click();
    await page.getByRole('button', { name: 'Excluir', exact: true }).click();
    await page.locator('[data-kit-items-tab] input[type="search"]').fill('');
    await expect(entries(page)).toHaveCount(2);

    await tabNext(page).click();
    await expect(
      page.getByRole('heading', { name: 'Insira o Kit no Sensor' }).or(page.locator('[data-weighing-panel]')).first(),
    ).toBeVisible();
    expect(server.requestsFor('UpdateKit')).toHaveLength(0);
    await expect(page.getByRole('heading', { name: 'Kit Conferido' })).toBeVisible({ timeout: 15_000 });
    await page.getByRole('button', { name: 'Continuar' }).click();

    await tabNext(page).click();
    await expect(page.getByRole('heading', { name: 'Kit Atualizado' })).toBeVisible();
    const [sent] = server.requestsFor('UpdateKit');
    const input = sent.variables!.input as Record<string, unknown> & { kitItems: Record<string, unknown>[] };
    expect(input).toMatchObject({ id: 7001, initialWeight: 1450.4, finalWeight: 1450.4 });
    expect(input).not.toHaveProperty('photo');
    expect(input).not.toHaveProperty('needToWeight');
    expect(input.kitItems.map((entry) => entry.name)).toEqual(['Caixa Inox', 'Pinça Kelly']);
  });
});

test.describe('kit items tab', () => {
  test('an entry added there is registered whole, the kit weighed again, and the update carries it', async ({
    page,
    app,
    server,
    bridge,
  }) => {
    test.slow();
    server.data.kits.push(editedKit());
    // The new entry's two readings, then the kit with it.
    scriptScale(bridge, [120, 120, 1570.4]);
    await openSignedIn(app, '/edit/kit/7001');
    await page.getByRole('tab', { name: 'Itens' }).click();
    await expect(entries(page)).toHaveCount(3);

    await page.locator('[data-add-kit-item]').click();
    const adding = page.locator('[data-add-kit-item-steps]');
    await adding.locator('[data-without-qr]').click();
    await page.locator('input[name="kitItems.3.name"]').fill('Afastador Farabeuf');
    await page.locator('input[name="kitItems.3.shortName"]').fill('Afas');
    await choose(page, 'kitItems.3.itemType', 'Pinça');
    await expect(adding.locator('[data-step-next]')).toBeEnabled();
    await adding.locator('[data-step-next]').click();
    await takePhoto(page);
    await expect(page.getByRole('heading', { name: 'Bom Trabalho' })).toBeVisible({ timeout: 15_000 });
    await page.getByRole('button', { name: /Confirmar|Continuar|Ok/i }).click();
    await expect(adding.locator('[data-kit-item-added]')).toBeVisible();
    await expect(adding.locator('[data-step-next]')).toHaveText('Voltar e finalizar');
    await adding.locator('[data-step-next]').click();
    await expect(adding).toHaveCount(0);
    await expect(entries(page)).toHaveCount(4);

    expect(server.requestsFor('UpdateKit')).toHaveLength(0);
    await tabNext(page).click();
    await expect(page.getByRole('heading', { name: 'Kit Conferido' })).toBeVisible({ timeout: 15_000 });
    await page.getByRole('button', { name: 'Continuar' }).click();
    await tabNext(page).click();
    await expect(page.getByRole('heading', { name: 'Kit Atualizado' })).toBeVisible();
    const input = server.requestsFor('UpdateKit').at(-1)!.variables!.input as Record<string, unknown> & {
      kitItems: Record<string, unknown>[];
    };
    expect(input).toMatchObject({ id: 7001, initialWeight: 1570.4, finalWeight: 1570.4 });
    expect(input.kitItems.map((entry) => entry.name)).toEqual([
      'Caixa Inox',
      'Pinça Kelly',
      'Tesoura Mayo',
      'Afastador Farabeuf',
    ]);
    expect(input.kitItems[3]).toMatchObject({ weight: 120, isPackage: false, itemTypeId: 1 });
  });
});

test.describe('item edit', () => {
  test('a save the server refuses keeps the changed values and says why', async ({ page, app, server }) => {
    await openSignedIn(app, '/edit/item/101');
    const name = page.locator('[data-edit-details="item"] input[name="name"]');
    await expect(name).toHaveValue('Pinça Kelly');
    await name.fill('Pinça Kelly Curva');
    server.inject({
      operationName: 'UpdateItem',
      error: { message: 'Item em uso numa cirurgia', code: 'ITEM_IN_USE' },
    });
    await tabNext(page).click();
    await expect(page.getByRole('heading', { name: 'O servidor recusou a edição' })).toBeVisible();
    await expect(page.getByText('Motivo informado pelo servidor: Item em uso numa cirurgia')).toBeVisible();
    await page.getByRole('button', { name: 'Voltar' }).click();
    await expect(name).toHaveValue('Pinça Kelly Curva');

    await tabNext(page).click();
    await expect(page.getByRole('heading', { name: 'Item Atualizado' })).toBeVisible();
    const sent = server.requestsFor('UpdateItem').at(-1)!.variables!.input as Record<string, unknown>;
    expect(sent).toMatchObject({ id: 101, name: 'Pinça Kelly Curva' });
    expect(sent).not.toHaveProperty('weight');
  });
});
