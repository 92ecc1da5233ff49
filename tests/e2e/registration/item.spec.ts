import { expect, test } from '../fixtures';
import {
  back,
  cameraLaunchOptions,
  fillItemData,
  next,
  openSignedIn,
  readCode,
  scriptScale,
  storedDrafts,
  takePhoto,
} from './support';

test.use({ launchOptions: cameraLaunchOptions });
// Each photo waits for the camera's 3-s countdown.
test.describe.configure({ timeout: 90_000 });

test.describe('item registration', () => {
  test('three items linked in one pass go in one CreateItem, pictures stored and the draft gone', async ({
    page,
    app,
    server,
    bridge,
  }) => {
    scriptScale(bridge, [40.5, 40.5, 30.25, 30.25, 12, 12]);
    await openSignedIn(app, '/register/item');

    await readCode(page, 'PINCA-1');
    await fillItemData(page, 'Pinça Kelly');
    await takePhoto(page);
    await expect(page.locator('[data-item-summary]')).toBeVisible();
    await expect(back(page)).toHaveText('Vincular itens');
    await back(page).click();

    // The second has no code; the third reads the first one's code first, which is refused.
    await page.locator('[data-without-qr]').click();
    await fillItemData(page, 'Tesoura Mayo');
    await takePhoto(page);
    await back(page).click();

    await readCode(page, 'PINCA-1');
    await expect(page.getByRole('heading', { name: 'Item existente no Arsenal' })).toBeVisible();
    await page.getByRole('button', { name: 'Voltar' }).click();
    await readCode(page, 'AFASTADOR-3');
    await fillItemData(page, 'Afastador');
    await takePhoto(page);

    await expect(page.locator('[data-linked-items] [data-image-card]')).toHaveCount(2);
    await expect.poll(async () => Object.keys(await storedDrafts(page, 'items'))).toEqual(['creation']);
    await expect(next(page)).toHaveText('Concluir Cadastro');
    await next(page).click();
    await expect(page.getByRole('heading', { name: 'Itens vinculados criados com sucesso' })).toBeVisible();

    const sent = server.requestsFor('CreateItem');
    expect(sent).toHaveLength(1);
    const input = sent[0].variables!.input as Record<string, unknown> & { linkedItems: Record<string, unknown>[] };
    expect(input).toMatchObject({
      barcode: 'AFASTADOR-3',
      name: 'Afastador',
      weight: 12,
      itemTypeId: 1,
      locationId: 1,
    });
    expect(input.linkedItems.map((linked) => [linked.barcode, linked.weight])).toEqual([
      ['PINCA-1', 40.5],
      [null, 30.25],
    ]);
    for (const linked of input.linkedItems) {
      expect(linked).not.toHaveProperty('linkedItems');
      expect(String(linked.photo)).toMatch(/^data:image\/png;base64,/);
    }
    const created = (server.data.items as { name: string; photo: string }[]).slice(-3);
    expect(created.map((item) => item.name)).toEqual(['Pinça Kelly', 'Tesoura Mayo', 'Afastador']);
    const picture = await fetch(`${server.url}/uploads/${created[0].photo}`);
    expect(picture.headers.get('content-type')).toBe('image/png');
    await expect.poll(() => storedDrafts(page, 'items')).toEqual({});
  });
});
