import { expect, test } from '../fixtures';
import {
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

type ItemDraft = { name?: string; photo?: string; barcode?: string };

test('an item draft comes back after a reload with its picture; a refused save keeps it and says why; the save deletes it', async ({
  page,
  app,
  server,
  bridge,
}) => {
  scriptScale(bridge, [40.5]);
  await openSignedIn(app, '/register/item');
  await readCode(page, 'PINCA-9');
  await fillItemData(page, 'Pinça Kelly');
  await takePhoto(page);
  await expect(page.locator('[data-item-summary]')).toBeVisible();
  await expect
    .poll(async () => ((await storedDrafts(page, 'items')).creation as ItemDraft | undefined)?.photo ?? '')
    .toMatch(/^data:image\/png;base64,/);
  const photo = ((await storedDrafts(page, 'items')).creation as ItemDraft).photo;

  await page.reload();
  await page.getByRole('button', { name: 'Continuar Cadastro' }).click();
  // A restored code is looked up again before it is taken.
  const lookups = server.requestsFor('ConsultBarcode').length;
  await page.locator('[data-continue-with-qr]').click();
  await expect.poll(() => server.requestsFor('ConsultBarcode').length).toBe(lookups + 1);
  await expect(page.locator('input[name="name"]')).toHaveValue('Pinça Kelly');
  await next(page).click();
  await expect(page.locator('[data-photo-step] img').first()).toHaveAttribute('src', photo!);
  await next(page).click();
  await expect(page.locator('[data-item-summary]')).toBeVisible();

  server.inject({
    operationName: 'CreateItem',
    error: { message: 'QR Code já cadastrado', code: 'EXISTING_QR_CODE', data: { barcode: 'PINCA-9' } },
  });
  await next(page).click();
  await expect(page.locator('[data-refusal="EXISTING_QR_CODE"]')).toContainText('PINCA-9 já pertence a outro material');
  await page.getByRole('button', { name: 'Voltar' }).click();
  await expect(page.locator('[data-item-summary]')).toContainText('PINÇA KELLY');
  expect(((await storedDrafts(page, 'items')).creation as ItemDraft).name).toBe('Pinça Kelly');

  await next(page).click();
  await expect(page.getByRole('heading', { name: 'Item Cadastrado' })).toBeVisible();
  await expect.poll(() => storedDrafts(page, 'items')).toEqual({});
});
