import { expect, pathOf, test } from '../fixtures';
import { footerButton, openStock, scan } from './support';

test.describe('stock input', () => {
  test('one kit and two items go into stock in reading order; a refused confirmation can be sent again', async ({
    page,
    app,
    server,
  }) => {
    await openStock(page, app, '/stock-input');
    await expect(page.getByText('Aponte o Leitor para o QR CODE')).toBeVisible();

    await scan(page, 'VD-1001');
    await expect(page.getByText('Leitura com sucesso')).toBeVisible();
    await page.getByRole('button', { name: 'OK' }).click();
    await expect(page.getByText('Continue lendo os códigos')).toBeVisible();
    await expect(page.getByText('Último Kit Adicionado')).toBeVisible();

    for (const code of ['VD-2001', 'VD-2002']) {
      await scan(page, code);
      await expect(page.getByText('Leitura com sucesso')).toBeVisible();
      await page.getByRole('button', { name: 'OK' }).click();
      await expect(page.getByText('Leitura com sucesso')).toBeHidden();
    }
    // The same kit again is listed once and says nothing.
    await scan(page, 'VD-1001');
    await expect(page.locator('[data-footer-label]')).toHaveText('1 Kit lido e 2 Itens lidos');
    await expect(page.getByText('Últimos Kits e Itens Adicionados')).toBeVisible();
    await expect(page.locator('[data-material-list] > *')).toHaveCount(3);

    await footerButton(page, 'Conferir').click();
    await expect(page.getByText('Confira os Kits e Itens Adicionados')).toBeVisible();

    server.inject({ operationName: 'FinishStockInput', error: { message: 'indisponível', code: 'INTERNAL' } });
    await footerButton(page, 'Confirmar entrada').click();
    await expect(page.getByText('Ops, um erro ocorreu!')).toBeVisible();
    await page.getByRole('button', { name: 'Voltar' }).last().click();
    await expect(footerButton(page, 'Confirmar entrada')).toBeEnabled();
    expect(server.data.stockInputs).toEqual([]);

    // A double press sends once.
    server.inject({ operationName: 'FinishStockInput', delayMs: 400 });
    await footerButton(page, 'Confirmar entrada').dblclick();
    await expect(page.getByText('Kits e Itens Adicionados', { exact: true })).toBeVisible();
    expect(server.data.stockInputs).toEqual([
      [
        { entity: 'Kit', id: 1001 },
        { entity: 'Item', id: 2001 },
        { entity: 'Item', id: 2002 },
      ],
    ]);
    await page.getByRole('button', { name: 'Ir para Arsenal' }).click();
    await expect.poll(() => pathOf(page)).toBe('/home/stock-select-view');
  });
});

test.describe('single output', () => {
  test('kits leave for the second store; a kit already there is refused with the arsenal 2 dialog', async ({
    page,
    app,
    server,
  }) => {
    await openStock(page, app, '/stock-single-output');
    await expect(page.getByText('Aponte o Leitor para o QR CODE')).toBeVisible();
    await scan(page, 'KIT-4');
    // The first read moves on without a dialog.
    await expect(page.getByText('Separe mais um Kit ou Item apenas lendo o QR CODE')).toBeVisible();
    await expect(page.locator('[data-footer-label]')).toHaveText('1 Kit separado');

    await scan(page, 'KIT-4');
    await expect(page.getByText('Kit existente no Arsenal 2')).toBeVisible();
    await page.getByRole('button', { name: 'Voltar' }).last().click();
    await scan(page, 'KIT-11');
    await expect(page.getByText('Kit existente no Arsenal 2')).toBeVisible();
    await page.getByRole('button', { name: 'Voltar' }).last().click();
    await scan(page, 'KIT-5');
    await expect(page.locator('[data-footer-label]')).toHaveText('2 Kits separados');

    await footerButton(page, 'Finalizar').click();
    await expect(page.getByText('Conferência final')).toBeVisible();
    await footerButton(page, 'Confirmar saída').dblclick();
    await expect(page.getByText('Kits separados', { exact: true })).toBeVisible();
    expect(server.data.singleOutputs).toEqual([
      [
        { entity: 'Kit', id: 4 },
        { entity: 'Kit', id: 5 },
      ],
    ]);
    await page.getByRole('button', { name: 'OK' }).click();
    await expect.poll(() => pathOf(page)).toBe('/stock-list/kits');
  });
});
