import type { Page } from '@playwright/test';
import { authUserFixture, expect, pathOf, test, type App } from '../fixtures';
import { scriptScale, sharedPrinter, typeCode } from './support';

async function openFlow(app: App, path: string, settings: Record<string, unknown> = {}) {
  await app.open(path, {
    local: { quarn_config: app.settings({ qrCodePrefix: 'VD', ...settings }) },
    session: { authUser: authUserFixture() },
  });
}

const next = (page: Page) => page.locator('[data-step-next]');

/** The first code of a flow, once its read step listens. */
async function readFirst(page: Page, code: string) {
  await expect(page.locator('[data-read-panel]').getByRole('heading').first()).toBeVisible();
  await typeCode(page, code);
}

async function printTag(page: Page) {
  await expect(page.getByRole('heading', { name: 'Imprima o código' })).toBeVisible();
  await page.getByRole('button', { name: 'Etiquetas CME' }).click();
  await expect(page.getByRole('heading', { name: 'Impressão Concluída' })).toBeVisible({ timeout: 15_000 });
}

// Each flow waits for the kit to settle on the scale and for the printed tag's record: they run one
// after the other, outside the parallel rush, with the time a whole inspection takes.
test.describe.configure({ mode: 'default', timeout: 90_000 });

test.describe('the inspection flows', () => {
  test('a full inspection checks the kit, weighs it within the tolerance and prints its tag', async ({
    page,
    app,
    server,
    bridge,
  }) => {
    scriptScale(bridge, [0, 500.3]);
    bridge.reply('list_printers', [sharedPrinter]);
    bridge.reply('print_zpl', null);
    await openFlow(app, '/inspection-full');

    await expect(page.getByRole('heading', { name: 'Leia o código do Material' })).toBeVisible();
    await typeCode(page, 'VD-1005');

    // The package is ticked at once; the two coded items by reading, the gauze by hand.
    const checklist = page.locator('[data-kit-checklist]');
    await expect(checklist.getByRole('checkbox', { checked: true })).toHaveCount(1);
    await expect(next(page)).toBeDisabled();
    await typeCode(page, 'VD-1005-2');
    await expect(checklist.getByRole('checkbox', { checked: true })).toHaveCount(2);
    await typeCode(page, 'VD-1005-3');
    await expect(checklist.getByRole('checkbox', { checked: true })).toHaveCount(3);
    await expect(checklist.locator('[data-entry].animated-border')).not.toHaveCount(0);
    await typeCode(page, 'VD-1005-2');
    await expect(page.getByRole('heading', { name: 'Item já foi lido nessa Inspeção!' })).toBeVisible();
    await page.getByRole('button', { name: 'Voltar' }).last().click();
    await checklist.getByText('Gaze Dobrada').click();
    await expect(page.locator('[data-bottom-hint]')).toHaveText('4 itens selecionados de 4 Itens');
    await next(page).click();

    await expect(page.locator('[data-result-step="kit"][data-status-color="green"]')).toBeVisible({ timeout: 10_000 });
    await expect(next(page)).toHaveText('Imprimir QR Code');
    await next(page).click();
    await printTag(page);

    expect(server.data.inspections).toEqual([{ document: 'InspectKit', id: 1005, success: true, generateFlow: true }]);
    expect(server.data.printedTags).toEqual([{ entity: 'Kit', id: 1005 }]);
    expect(bridge.callsOf('print_zpl')).toHaveLength(1);
  });

  test('a kit that fails its weighing three times goes on with a divergence and its reason', async ({
    page,
    app,
    server,
    bridge,
  }) => {
    scriptScale(bridge, [0, 990]);
    await openFlow(app, '/inspection-full');
    await readFirst(page, 'VD-1001');
    await page.locator('[data-select-all]').click();
    await next(page).click();

    const result = page.locator('[data-result-step="kit"]');
    for (const attempt of [1, 2, 3]) {
      await expect(result).toHaveAttribute('data-attempts', String(attempt), { timeout: 10_000 });
      await expect(result.locator('[data-weight-result="lower"]')).toBeVisible();
      await expect(page.locator('[data-continue-with-divergence]')).toHaveCount(attempt >= 3 ? 1 : 0);
      if (attempt < 3) {
        await expect(next(page)).toHaveText('Refazer Processo');
        await next(page).click();
      }
    }
    await page.locator('[data-continue-with-divergence]').click();
    await page.locator('textarea[name="weightDivergenceReason"]').fill('Pinça enviada ao reparo');
    await page.getByRole('button', { name: 'Continuar assim mesmo' }).click();
    await expect(page.getByRole('heading', { name: 'Inspeção Concluída com Divergência!' })).toBeVisible();
    await expect(next(page)).toHaveText('Imprimir QR Code');

    expect(server.data.inspections).toEqual([
      ...[1, 2, 3].map(() => ({ document: 'InspectKit', id: 1001, success: false, generateFlow: true })),
      {
        document: 'InspectKit',
        id: 1001,
        success: false,
        generateFlow: true,
        weightDivergenceReason: 'Pinça enviada ao reparo',
      },
    ]);
  });

  test('a light inspection weighs the kit and offers a new inspection, no tag', async ({
    page,
    app,
    server,
    bridge,
  }) => {
    scriptScale(bridge, [0, 300]);
    await openFlow(app, '/inspection-light');
    await readFirst(page, 'VD-1006');
    await expect(page.locator('[data-result-step="kit"][data-status-color="green"]')).toBeVisible({ timeout: 10_000 });
    await expect(next(page)).toHaveText('Nova Inspeção');
    await expect(page.locator('[data-step-item]')).toHaveCount(3);
    expect(server.data.inspections).toEqual([
      { document: 'InspectKit', id: 1006, success: true, generateFlow: true, isLight: true },
    ]);
    await next(page).click();
    await expect(page.locator('[data-sensor-check]')).toBeVisible({ timeout: 15_000 });
    expect(bridge.callsOf('list_printers')).toHaveLength(0);
  });

  test('a QR-code inspection of an item with linked items checks them and prints the item tag', async ({
    page,
    app,
    server,
    bridge,
  }) => {
    bridge.reply('list_printers', [sharedPrinter]);
    bridge.reply('print_zpl', null);
    await openFlow(app, '/inspection-qrcode');
    await readFirst(page, 'VD-2002');
    const checklist = page.locator('[data-item-checklist] [data-entry]');
    await expect(page.getByRole('heading', { name: /Confira os Itens Vinculados/ })).toBeVisible();
    await expect(page.locator('[data-continue-with-divergence]')).toBeDisabled();
    await typeCode(page, 'VD-2003');
    await expect(checklist.getByRole('checkbox', { checked: true })).toHaveCount(1);
    await expect(page.locator('[data-continue-with-divergence]')).toBeEnabled();
    // A code of a kit's item is none of this item's.
    await typeCode(page, 'VD-1001-1');
    await expect(page.getByRole('heading', { name: 'Este item não faz parte desse Kit' })).toBeVisible();
    await expect(page.getByText('Kit Conferência')).toBeVisible();
    await page.getByRole('button', { name: 'Voltar' }).last().click();
    await typeCode(page, 'VD-2004');
    await expect(checklist.getByRole('checkbox', { checked: true })).toHaveCount(2);
    await next(page).click();

    await expect(page.locator('[data-result-step="qrcode"][data-recorded]')).toBeVisible();
    await expect(page.getByRole('heading', { name: 'Inspeção Concluída com Sucesso!' })).toBeVisible();
    await next(page).click();
    await printTag(page);
    expect(server.data.inspections).toEqual([
      { document: 'InspectLinkedItems', id: 2002, success: true, generateFlow: true },
    ]);
    expect(server.data.printedTags).toEqual([{ entity: 'Item', id: 2002 }]);
  });

  test('a refused inspection shows the failure, prints nothing, and goes on once the server takes it', async ({
    page,
    app,
    server,
    bridge,
  }) => {
    scriptScale(bridge, [0, 300]);
    bridge.reply('list_printers', [sharedPrinter]);
    bridge.reply('print_zpl', null);
    server.data.refuseInspectionOf = [1006];
    await openFlow(app, '/inspection-full');
    await readFirst(page, 'VD-1006');
    await page.locator('[data-select-all]').click();
    await next(page).click();

    await expect(page.getByRole('heading', { name: 'Ops, um erro ocorreu!' })).toBeVisible({ timeout: 10_000 });
    await expect(page.getByRole('button', { name: 'Tentar novamente' })).toBeVisible();
    await expect(page.getByRole('button', { name: 'Voltar' }).last()).toBeVisible();
    expect(server.data.inspections).toEqual([]);
    expect(server.data.refusedInspections).toHaveLength(1);

    server.data.refuseInspectionOf = [];
    await page.getByRole('button', { name: 'Tentar novamente' }).click();
    await expect(page.locator('[data-result-step="kit"][data-status-color="green"]')).toBeVisible();
    expect(bridge.callsOf('print_zpl')).toHaveLength(0);
    await next(page).click();
    await printTag(page);
    expect(server.data.inspections).toEqual([{ document: 'InspectKit', id: 1006, success: true, generateFlow: true }]);
  });
});

test.describe('the batch inspection', () => {
  test('two kits: items read into their kits, one passes, one goes on with a divergence and is redone', async ({
    page,
    app,
    server,
    bridge,
  }) => {
    test.setTimeout(150_000);
    scriptScale(bridge, [500, 250]);
    bridge.reply('list_printers', [sharedPrinter]);
    bridge.reply('print_zpl', null);
    await openFlow(app, '/inspection-batch');

    await readFirst(page, 'VD-1005');
    await expect(page.locator('[data-batch-kit]')).toHaveCount(1);
    await typeCode(page, 'VD-1006');
    await expect(page.locator('[data-batch-kit]')).toHaveCount(2);
    await typeCode(page, 'VD-1005');
    await expect(page.getByRole('heading', { name: 'Kit já foi lido nessa Inspeção!' })).toBeVisible();
    await page.getByRole('button', { name: 'Voltar' }).last().click();
    await expect(next(page)).toHaveText('Inspecionar Kits');
    await next(page).click();

    for (const code of ['VD-1005-2', 'VD-1005-3', 'VD-1006-1']) {
      await expect(next(page)).toBeEnabled();
      await typeCode(page, code);
      await expect(next(page)).toBeDisabled();
    }
    await expect(next(page)).toBeEnabled();
    await expect(page.locator('[data-count-banner]').first()).toHaveAttribute('data-count-banner', '0');
    await next(page).click();

    for (const [kit, item] of [
      ['Kit Básico', 'Gaze Dobrada'],
      ['Kit Curativo', 'Campo Fenestrado'],
    ]) {
      await page.locator('[data-batch-kit]').filter({ hasText: kit }).click();
      await page.locator('[data-tick-dialog] [data-checklist-row]').filter({ hasText: item }).click();
      await page.getByRole('button', { name: 'Confirmar' }).click();
    }
    await next(page).click();

    await expect(page.locator('[data-batch-conference="summary"]')).toBeVisible();
    await next(page).click();
    await typeCode(page, 'VD-1005');
    await expect(page.locator('[data-kit-conference-result="valid"]')).toBeVisible({ timeout: 10_000 });
    // The screen's band takes the verdict's colour, as the stepper behind it does: green.500.
    await expect(page.locator('[data-batch-kit-conference]')).toHaveCSS('border-top-color', 'rgb(45, 186, 108)');
    // The verdict's button closes the screen at its foot, not floating under the result.
    const footer = (await page.locator('[data-conference-footer]').boundingBox())!;
    expect(Math.abs(footer.y + footer.height - page.viewportSize()!.height)).toBeLessThanOrEqual(1);
    await page.locator('[data-conference-continue]').click();

    await typeCode(page, 'VD-1006');
    for (const redo of [1, 2]) {
      await expect(page.getByRole('button', { name: 'Refazer Processo' })).toBeVisible({ timeout: 10_000 });
      // Lighter than registered: red.500.
      await expect(page.locator('[data-batch-kit-conference]')).toHaveCSS('border-top-color', 'rgb(226, 61, 60)');
      // Only the band: the missing items' buttons keep the page's primary.500.
      await expect(
        page.locator('[data-batch-kit-conference] [data-missing-items] button[aria-label="Preview"]').first(),
      ).toHaveCSS('background-color', 'rgb(57, 88, 168)');
      await expect(page.locator('[data-continue-with-divergence]')).toHaveCount(0);
      void redo;
      await page.getByRole('button', { name: 'Refazer Processo' }).click();
    }
    await page.locator('[data-continue-with-divergence]').click({ timeout: 10_000 });
    await page.locator('textarea[name="weightDivergenceReason"]').fill('Campo rasgado na embalagem');
    await page.getByRole('button', { name: 'Continuar assim mesmo' }).click();
    await expect(next(page)).toHaveText('Concluir Conferência');
    await next(page).click();

    await expect(page.getByRole('heading', { name: 'Imprima o código' })).toBeVisible();
    await page.getByRole('button', { name: 'Etiquetas CME' }).click();
    // The done step opens with the offer to redo the divergent kit over it.
    await expect(page.locator('[data-redo-offer="1"]')).toBeVisible({ timeout: 15_000 });
    await expect(page.locator('[data-done-step]')).toBeAttached();
    await expect
      .poll(() => server.data.inspections.filter((entry) => entry.success).map((entry) => entry.id))
      .toEqual([1005, 1005]);
    expect(server.data.printedTags.map((tag: { id: number }) => tag.id).sort()).toEqual([1005, 1006]);
    await page.getByRole('button', { name: 'Refazer', exact: true }).click();
    await expect(page.locator('[data-batch-kit]')).toHaveCount(1);
    await expect(page.locator('[data-batch-kit]')).toContainText('Kit Curativo');
    expect(await pathOf(page)).toBe('/inspection-batch');
  });
});

test.describe('an inspection with a lost verdict reply or no reference weight', () => {
  test('the verdict the server took before its reply was lost is read back: one verdict, shown as taken', async ({
    page,
    app,
    server,
    bridge,
  }) => {
    scriptScale(bridge, [0, 300]);
    // Lost after the status line: the browser does not send it again, the page reads the kit's history.
    server.inject({ operationName: 'InspectKit', cut: 'partial' });
    await openFlow(app, '/inspection-light');
    await readFirst(page, 'VD-1006');
    await expect(page.locator('[data-result-step="kit"][data-status-color="green"]')).toBeVisible({ timeout: 10_000 });
    expect(server.data.inspections).toEqual([
      { document: 'InspectKit', id: 1006, success: true, generateFlow: true, isLight: true },
    ]);
    expect(server.requestsFor('KitHistories').at(-1)?.variables).toMatchObject({
      where: { entityType: 'Kit', entityId: 1006 },
    });
  });

  test('a kit without a registered weight gets no verdict and a text that says why', async ({
    page,
    app,
    server,
    bridge,
  }) => {
    scriptScale(bridge, [0, 990]);
    await openFlow(app, '/inspection-light');
    await readFirst(page, 'VD-1004');
    await expect(page.getByRole('heading', { name: 'Kit sem peso de referência' })).toBeVisible({ timeout: 10_000 });
    expect(server.requestsFor('InspectKit')).toHaveLength(0);
  });
});
