import type { Page } from '@playwright/test';
import { expect, test } from '../fixtures';
import { CODES, FLOW_SURGERY, kiosks, openKiosk, typeCode } from './flow-support';
import { scanCode, scanCodes } from '../support/scanner';
import { dialogOf } from '../support/dialogs';

/** The element with the focus is no button: a scanner's Enter there presses nothing. */
const focusOnNoButton = (page: Page) =>
  expect
    .poll(() => page.evaluate(() => document.activeElement?.closest('button, [role="button"]')?.outerHTML ?? null))
    .toBeNull();

test.describe('the surgical center reception', () => {
  test('receives by container and single codes, refuses unknown, foreign and repeated codes, and releases', async ({
    page,
    app,
    server,
  }) => {
    await openKiosk(page, app, '/surgery-center', kiosks.center);
    const available = page.locator('[data-surgery-list-section="Cirurgias Disponíveis"]');
    await available.locator(`[data-surgery-list-card="${FLOW_SURGERY.id}"]`).click();
    await expect(page.locator('[data-container-list]')).toContainText('Container 1');
    // Cancelling the surgery (it has begun) is the red button in the footer, beside leaving and receiving.
    const footer = page.locator('[data-scope="dialog"][data-part="footer"]').last();
    await expect(footer.getByRole('button')).toHaveText(['Cancelar', 'Sair', 'Receber Materiais']);
    await footer.getByRole('button', { name: 'Sair', exact: true }).click();
    await expect(page.locator('[data-container-list]')).toHaveCount(0);
    await available.locator(`[data-surgery-list-card="${FLOW_SURGERY.id}"]`).click();
    await page.getByRole('button', { name: 'Receber Materiais' }).click();
    await expect(page).toHaveURL(/\/surgery-center-steps\/11\/3$/);

    await expect(page.getByRole('heading', { name: 'Leia o código' })).toBeVisible();
    await typeCode(page, CODES.container);
    await expect(page.getByText('Leitura com sucesso')).toBeVisible();
    const containerRead = server.requestsFor('GetStockOutputContainerDetails')[0];
    expect(containerRead.variables?.stockOutputInput).toEqual({ surgeryId: 11, barcode: CODES.container });
    await page.getByRole('button', { name: 'OK' }).click();
    await expect(page.locator('[data-read-progress]')).toHaveAttribute('data-read-progress', '2');
    await expect(page.locator('[data-count-label]')).toHaveText('1 Kit lido e 1 Item lido');

    // Unknown: asked as a kit, then as an item, then the not-found dialog.
    await typeCode(page, CODES.unknown);
    await expect(page.getByText('QR Code inexistente')).toBeVisible();
    const unknown = server
      .requestsFor('GetStockOutputContainerDetails')
      .filter(
        (request) =>
          (request.variables as { stockOutputInput: { barcode: string } }).stockOutputInput.barcode === CODES.unknown,
      )
      .map((request) => (request.variables as { stockOutputInput: { entity?: string } }).stockOutputInput.entity);
    expect(unknown).toEqual(['Kit', 'Item']);
    // Until the page behind a dialog is hidden from the accessibility tree, its own Voltar is found too.
    await dialogOf(page, 'QR Code inexistente').getByRole('button', { name: 'Voltar' }).click();

    await typeCode(page, CODES.otherSurgery);
    await expect(page.getByText('Material não pertence a essa Cirurgia')).toBeVisible();
    await expect(page.locator(`[data-mismatch-material="${CODES.otherSurgery}"]`)).toContainText('Kit Torácico');
    await dialogOf(page, 'Material não pertence a essa Cirurgia').getByRole('button', { name: 'Voltar' }).click();

    await typeCode(page, CODES.laparoscopy);
    await expect(page.getByText('Material já foi lido!')).toBeVisible();
    await dialogOf(page, 'Material já foi lido!').getByRole('button', { name: 'Voltar' }).click();

    const complete = page.getByRole('button', { name: 'Concluir Recebimento' });
    await expect(complete).toBeDisabled();
    // The last one completes the list: the reader gives way to the completion heading.
    await typeCode(page, CODES.gastro);
    await expect(page.locator('[data-all-read]')).toContainText('2 Kits lidos e 1 Item lido');
    await complete.click();

    await expect(page.getByText('Todos os Materiais conferidos')).toBeVisible();
    await page.getByRole('button', { name: 'Concluir Recebimento' }).click();
    await expect(page.getByText('Materiais Recebidos com Sucesso')).toBeVisible();
    expect(server.requestsFor('ReleaseSurgeryToRoom').map((request) => request.variables?.id)).toEqual([11]);
    await page.getByRole('button', { name: 'Nova entrada' }).click();
    await expect(
      page.locator('[data-surgery-list-section="Cirurgias Confirmadas"]').locator('[data-surgery-list-card="11"]'),
    ).toBeVisible();
  });

  test('a scanner burst of two codes: both are read, in order', async ({ page, app, server }) => {
    await openKiosk(page, app, '/surgery-center-steps/11/3', kiosks.center);
    await expect(page.getByRole('heading', { name: 'Leia o código' })).toBeVisible();
    await scanCodes(page, [CODES.gastro, CODES.laparoscopy]);
    await page.getByRole('button', { name: 'OK' }).click();
    await expect(page.locator('[data-read-progress]')).toHaveAttribute('data-read-progress', '2');
    await expect(page.locator('[data-material-list] [data-entity-card]')).toHaveText([
      /Kit Gastro/,
      /Kit Laparoscopia/,
    ]);
    const reads = server
      .requestsFor('GetStockOutputContainerDetails')
      .map((request) => (request.variables as { stockOutputInput: { barcode: string } }).stockOutputInput.barcode);
    expect(reads).toEqual([CODES.gastro, CODES.laparoscopy]);
  });

  test("a scanner's Enter presses nothing: no read leaves the focus on a card's Delete, and a double read deletes nothing", async ({
    page,
    app,
    server,
  }) => {
    await openKiosk(page, app, '/surgery-center-steps/11/3', kiosks.center);
    await typeCode(page, CODES.container);
    await page.getByRole('button', { name: 'OK' }).click();
    await expect(page.locator('[data-material-list] [data-entity-card]')).toHaveCount(2);
    await focusOnNoButton(page);

    // The operator taps a card's Delete and thinks better of it.
    await page
      .locator('[data-material-list] [data-entity-card]')
      .first()
      .getByRole('button', { name: 'Delete' })
      .click();
    await dialogOf(page, 'Excluir').getByRole('button', { name: 'Cancelar' }).click();
    await expect(page.getByRole('dialog').filter({ hasText: 'Excluir' })).toHaveCount(0);
    await focusOnNoButton(page);

    // The last read, then a double read and another surgery's kit: no reader is left, and nothing opens.
    await typeCode(page, CODES.gastro);
    await expect(page.locator('[data-all-read]')).toContainText('2 Kits lidos e 1 Item lido');
    await focusOnNoButton(page);
    for (const code of [CODES.gastro, CODES.otherSurgery]) {
      await scanCode(page, code);
      await focusOnNoButton(page);
    }
    await expect(page.getByRole('dialog').filter({ hasText: 'Excluir' })).toHaveCount(0);
    await expect(page.locator('[data-image-viewer]')).toHaveCount(0);
    await expect(page.locator('[data-material-list] [data-entity-card]')).toHaveCount(3);

    // On to the release and back: the list comes in again with its cards, and a re-scan presses none of them.
    await page.getByRole('button', { name: 'Concluir Recebimento' }).click();
    await expect(page.getByText('Todos os Materiais conferidos')).toBeVisible();
    await dialogOf(page, 'Todos os Materiais conferidos').getByRole('button', { name: 'Voltar' }).click();
    await expect(page.locator('[data-all-read]')).toBeVisible();
    await focusOnNoButton(page);
    await scanCode(page, CODES.laparoscopy);
    await expect(page.getByRole('dialog').filter({ hasText: 'Excluir' })).toHaveCount(0);
    await expect(page.locator('[data-material-list] [data-entity-card]')).toHaveCount(3);

    await page.getByRole('button', { name: 'Concluir Recebimento' }).click();
    await page.getByRole('button', { name: 'Concluir Recebimento' }).click();
    await expect(page.getByText('Materiais Recebidos com Sucesso')).toBeVisible();
    expect(server.requestsFor('ReleaseSurgeryToRoom').map((request) => request.variables?.id)).toEqual([11]);
    // Every read went to the server once and nothing else was sent for the list.
    const reads = server
      .requestsFor('GetStockOutputContainerDetails')
      .map((request) => (request.variables as { stockOutputInput: { barcode: string } }).stockOutputInput.barcode);
    expect(reads).toEqual([CODES.container, CODES.gastro]);
  });
});
