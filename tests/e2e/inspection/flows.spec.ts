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

async function printTag(page: Page) {
  await expect(page.getByRole('heading', { name: 'Imprima o código' })).toBeVisible();
  await page.getByRole('button', { name: 'Etiquetas CME' }).click();
  await expect(page.getByRole('heading', { name: 'Impressão Concluída' })).toBeVisible({ timeout: 15_000 });
}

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
});
