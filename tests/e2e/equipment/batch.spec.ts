import type { Page } from '@playwright/test';
import { expect, test } from '../fixtures';
import { openSignedIn } from './support';
import { decodeLabelQRs, recordPrints, type Printed, type PrintedLabel } from '../support/prints';

let prints: () => Promise<Printed[]>;
test.beforeEach(async ({ page }) => {
  prints = await recordPrints(page);
});

/** The labels of the first print. */
async function printedLabels(): Promise<PrintedLabel[]> {
  await expect.poll(async () => (await prints()).length).toBeGreaterThan(0);
  return (await prints())[0].labels;
}

test.describe('the cycle period', () => {
  // The period is the one the cycle ran: the page's clock stands still at 14:03 for these.
  test.use({ ownContext: true });
  const now = new Date(2026, 2, 10, 14, 3, 20);
  const minutes = (text: string) => Number(text.slice(0, 2)) * 60 + Number(text.slice(3, 5));

  /** Moves a picker's time by whole hours on its wheel and saves it. */
  async function moveHours(page: Page, field: string, hours: number) {
    await page.locator(`[data-field="${field}"]`).getByRole('button', { name: 'Choose date' }).click();
    const picker = page.getByRole('dialog').filter({ has: page.locator('[data-time-wheel]') });
    for (let step = 0; step < Math.abs(hours); step++)
      await picker.getByRole('button', { name: hours < 0 ? 'hours down' : 'hours up' }).click();
    await picker.getByRole('button', { name: 'Salvar' }).click();
    await expect(picker).toBeHidden();
  }

  test('finishing a cycle refuses an end still ahead, records the period it ran, and prints one label per material', async ({
    page,
    app,
    server,
  }) => {
    await page.clock.setFixedTime(now);
    await openSignedIn(app, '/equipment/batch-details/2/3', { scheduleMinIntervalMinutes: 45 });
    await expect(page.locator('[data-batch-details="3"]')).toBeVisible();
    await page.getByRole('button', { name: 'Finalizar Ciclo' }).click();

    const dialog = page.locator('[data-period-dialog]');
    await expect(dialog).toBeVisible();
    const finish = page.getByRole('dialog').filter({ has: dialog }).getByRole('button', { name: 'Finalizar Ciclo' });
    // The start is rounded up to ten minutes and the end set the interval after it: both still ahead.
    await expect(dialog.locator('input[name="startHour.time"]')).toHaveValue('14:10');
    await expect(dialog.locator('input[name="endHour.time"]')).toHaveValue('14:55');
    await expect(dialog.locator('[data-period-error]')).toHaveText(
      'O fim do ciclo não pode ser depois de agora. Escolha a hora em que o ciclo terminou.',
    );
    await expect(finish).toBeDisabled();

    // An earlier start keeps the later end; the end moved back too is accepted.
    await moveHours(page, 'startDate', -2);
    await expect(dialog.locator('input[name="startHour.time"]')).toHaveValue('12:10');
    await expect(dialog.locator('input[name="endHour.time"]')).toHaveValue('14:55');
    await expect(finish).toBeDisabled();
    await moveHours(page, 'endDate', -2);
    await expect(dialog.locator('input[name="endHour.time"]')).toHaveValue('12:55');
    await expect(dialog.locator('[data-period-error]')).toHaveCount(0);
    await expect(finish).toBeEnabled();
    const startHour = await dialog.locator('input[name="startHour.time"]').inputValue();
    const endHour = await dialog.locator('input[name="endHour.time"]').inputValue();
    expect(minutes(endHour) - minutes(startHour)).toBe(45);
    expect(server.requestsFor('UpdateBatchPeriod')).toHaveLength(0);
    await finish.click();

    await expect(page.getByText('O equipamento foi atualizado com sucesso.')).toBeVisible();
    const [sent] = server.requestsFor('UpdateBatchPeriod');
    const input = sent.variables?.input as Record<string, unknown>;
    expect(Object.keys(input).sort()).toEqual(['endDate', 'id', 'itemIds', 'kitIds', 'startDate']);
    expect(input).toMatchObject({ id: 3, kitIds: [1006, 1003], itemIds: [] });
    expect(new Date(String(input.startDate)).getTime()).toBe(new Date(2026, 2, 10, 12, 10).getTime());
    expect(new Date(String(input.endDate)).getTime()).toBe(new Date(2026, 2, 10, 12, 55).getTime());

    await page.getByRole('button', { name: 'Imprimir etiqueta' }).click();
    const labels = await printedLabels();
    expect(labels.map((label) => label.qr)).toEqual([
      'QR Code - Kit Curativo data:image/png;base64,',
      'QR Code - Kit Grande data:image/png;base64,',
    ]);
    expect(labels.map((label) => [label.width, label.height])).toEqual(Array(2).fill([189, 113]));
    expect(labels[0].text).toMatch(/AUTOCLAVE 2[\s\S]*100[\s\S]*OPERADOR DE TESTE/);
    expect(labels[0].text).not.toContain('KIT CURATIVO');
    // The dialog stays for another print; leaving opens the batch history.
    await page.getByRole('button', { name: 'Sair' }).click();
    await expect(page.locator('[data-batch-history]')).toBeVisible();
  });

  test("a test routine's period is recorded with empty material lists, and its dialog only leads on", async ({
    page,
    app,
    server,
  }) => {
    const running = server.data.equipmentBatches.find((batch: { id: number }) => batch.id === 3);
    Object.assign(running, { testRoutineId: 1, kitLinks: [], itemLinks: [] });
    await page.clock.setFixedTime(now);
    await openSignedIn(app, '/equipment/batch-details/2/3');
    await expect(page.locator('[data-batch-details="3"] [data-test-routine]')).toHaveText('Bowie-Dick');
    await page.getByRole('button', { name: 'Finalizar Ciclo' }).click();
    const dialog = page.getByRole('dialog').filter({ has: page.locator('[data-period-dialog]') });
    await moveHours(page, 'startDate', -1);
    await moveHours(page, 'endDate', -1);
    await dialog.getByRole('button', { name: 'Finalizar Ciclo' }).click();

    const done = page.getByRole('dialog').filter({ hasText: 'O equipamento foi atualizado com sucesso.' });
    await expect(done).toBeVisible();
    expect(server.requestsFor('UpdateBatchPeriod')[0].variables?.input).toMatchObject({
      id: 3,
      kitIds: [],
      itemIds: [],
    });
    await expect(done.getByRole('button', { name: 'OK' })).toBeVisible();
    await expect(done.getByRole('button', { name: /^(Sair|Imprimir etiqueta)$/ })).toHaveCount(0);
    await done.getByRole('button', { name: 'OK' }).click();
    await expect(page.locator('[data-batch-history]')).toBeVisible();
  });
});

test('a finished cycle offers the cleaning check with its labels', async ({ page, app, browser }) => {
  await openSignedIn(app, '/equipment/batch-details/3/5');
  await expect(page.locator('[data-cleaning-check="5"]')).toBeVisible();
  await page.locator('[data-print-labels]').click();
  expect(await printedLabels()).toHaveLength(1);
  // The whole QR code lies on the label: a reader gets the cycle's number from it.
  expect(await decodeLabelQRs(browser, app.url, (await prints())[0])).toEqual(['10']);
  await page.getByRole('button', { name: 'Confirmar limpeza' }).click();
  await expect(page).toHaveURL(/\/equipment\/success-flow\/3\/5$/);
});

test('a redone batch shows the failed batch it redid, and its card opens that batch', async ({ page, app }) => {
  await openSignedIn(app, '/equipment/batch-details/3/7');
  const redone = page.locator('[data-batch-details="7"]');
  await expect(redone.locator('[data-batch-status="RETRIED_SUCCESS"]')).toBeVisible();
  const previous = redone.locator('[data-previous-batch="6"]');
  await expect(previous).toContainText('Lote anterior - 7');
  await expect(previous.locator('[data-equipment-card]')).toContainText('Motivo da falha:');
  await expect(previous.locator('[data-equipment-card]')).toContainText('EMBALAGEM ÚMIDA');
  await previous.locator('[data-equipment-card]').click();

  await expect(page).toHaveURL(/\/equipment\/batch-details\/3\/6$/);
  const failed = page.locator('[data-batch-details="6"]');
  await expect(failed.locator('[data-batch-status="FAILURE"]')).toBeVisible();
  // Redone already: read-only, with no redo and no link of its own.
  await expect(page.getByRole('button', { name: 'Refazer Lote' })).toHaveCount(0);
  await expect(failed.locator('[data-previous-batch]')).toHaveCount(0);
});
