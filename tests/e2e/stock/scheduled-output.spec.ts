import { expect, pathOf, test } from '../fixtures';
import { footerButton, openStock, scan, stockSurgery } from './support';

test.describe('scheduled output', () => {
  test('a surgery of 3 reserved materials is released once all 3 are read; a refusal can be confirmed again', async ({
    page,
    app,
    server,
  }) => {
    // Kits 3002 and 3003 and the item 3101 of the surgery flow's seeds, reserved for this surgery.
    server.data.surgeryRecords.push(stockSurgery([3002, 3003], [3101]));
    await openStock(page, app, '/stock-scheduled-output');
    await page.locator('[data-surgery-list-card="90"]').click();
    await expect(page.locator('[data-surgery-card="90"]')).toContainText('Dra. Helena Prado');
    await page.getByRole('button', { name: 'Enviar Materiais' }).click();
    await expect.poll(() => pathOf(page)).toBe('/home/stock-output-container-select-view');
    expect(await page.evaluate(() => history.state?.usr)).toEqual({ surgeryId: 90, entityCount: 3 });
    await page.getByText('sem container', { exact: false }).first().click();
    await expect.poll(() => pathOf(page)).toBe('/stock-scheduled-output-steps/90/3');

    await expect(page.locator('[data-read-progress="0"]')).toContainText('Nenhum Material lido de 3 Materiais totais');
    await scan(page, 'VD-CIR-3002');
    await expect(page.getByText('Leitura com sucesso')).toBeVisible();
    await page.getByRole('button', { name: 'OK' }).click();
    await expect(page.getByText('Continue lendo os códigos')).toBeVisible();
    // The item is first asked as a kit, then as an item.
    await scan(page, 'VD-CIR-3101');
    await expect(page.locator('[data-read-progress="2"]')).toBeVisible();
    await expect(page.getByText('Leia os demais materiais')).toBeVisible();
    await page.getByRole('button', { name: 'OK' }).click();
    await expect(footerButton(page, 'Concluir Saída')).toBeDisabled();
    await scan(page, 'VD-CIR-3002');
    await expect(page.getByText('Material já foi lido!')).toBeVisible();
    await page.getByRole('button', { name: 'Voltar' }).last().click();
    // The last one completes the list: the reader gives way to the completion heading.
    await scan(page, 'VD-CIR-3003');
    await expect(page.getByText('Todos os materiais reservados já foram lidos, pode avançar.')).toBeVisible();
    await expect(page.locator('[data-read-progress="3"]')).toContainText('3 Materiais lidos de 3 Materiais totais');
    await footerButton(page, 'Concluir Saída').click();

    await expect(page.getByText('Todos os Materiais conferidos')).toBeVisible();
    server.inject({ operationName: 'ReleaseSurgeryToCenter', error: { message: 'fora do ar', code: 'INTERNAL' } });
    await footerButton(page, 'Concluir Saída').click();
    await expect(page.getByText('Ops, um erro ocorreu!')).toBeVisible();
    await page.getByRole('button', { name: 'Voltar' }).last().click();
    await footerButton(page, 'Concluir Saída').dblclick();
    await expect(page.getByText('Materiais Enviados com Sucesso')).toBeVisible();
    expect(server.data.stockReleases).toEqual([
      {
        id: 90,
        entities: [
          { entity: 'Kit', id: 3002 },
          { entity: 'Item', id: 3101 },
          { entity: 'Kit', id: 3003 },
        ],
      },
    ]);
    await page.getByRole('button', { name: 'Nova saída' }).click();
    await expect.poll(() => pathOf(page)).toBe('/home/stock-output-select-view');
    // The steps were closed first: going back leads to the list, not to the finished output's choice.
    await page.goBack();
    await expect.poll(() => pathOf(page)).toBe('/stock-scheduled-output');
  });
});

test.describe('scheduled output list', () => {
  test('the day buttons narrow both sections; a surgery cancelled from its details leaves the list', async ({
    page,
    app,
    server,
  }) => {
    const tomorrow = stockSurgery([3002], [], 93);
    tomorrow.name = 'Artrodese lombar';
    for (const field of ['startDate', 'endDate', 'notifyAt'] as const)
      tomorrow[field] = new Date(new Date(tomorrow[field]).getTime() + 24 * 60 * 60 * 1000).toISOString();
    server.data.surgeryRecords.push(stockSurgery([3003], [3101], 94), tomorrow);
    await openStock(page, app, '/stock-scheduled-output');
    await expect(page.locator('[data-surgery-list-card="94"]')).toBeVisible();
    await expect(page.locator('[data-surgery-list-card="93"]')).toHaveCount(0);
    await page.getByRole('button', { name: 'Próximo dia' }).click();
    await expect(page.locator('[data-surgery-list-card="93"]')).toBeVisible();
    await expect(page.locator('[data-surgery-list-card="94"]')).toHaveCount(0);
    await page.getByRole('button', { name: 'Todos' }).click();
    await expect(page.locator('[data-surgery-list-card="93"]')).toBeVisible();
    await page.getByPlaceholder('Pesquisar').fill('artrodese');
    await expect
      .poll(() => server.requestsFor('Surgeries').at(-1)?.variables.where)
      .toMatchObject({ name: { contains: 'artrodese' } });
    await expect(page.locator('[data-surgery-list-card="94"]')).toHaveCount(0);
    await page.getByPlaceholder('Pesquisar').fill('');

    // The details dialog leaves by its own button; cancelling the surgery is the red one beside it.
    await page.locator('[data-surgery-list-card="94"]').click();
    const footer = page.locator('[data-scope="dialog"][data-part="footer"]').last();
    await expect(footer.locator('[data-cancel-surgery]')).toHaveText('Cancelar');
    await footer.getByRole('button', { name: 'Sair', exact: true }).click();
    await expect(page.getByRole('heading', { name: 'Detalhes da Cirurgia' })).toHaveCount(0);
    await page.locator('[data-surgery-list-card="94"]').click();
    await footerButton(page, 'Cancelar').click();
    await expect(page.getByText('Deseja realmente cancelar a sua cirurgia?')).toBeVisible();
    // Leaving the cancellation returns to the details.
    await page.getByRole('button', { name: 'Sair', exact: true }).last().click();
    await expect(page.getByRole('heading', { name: 'Detalhes da Cirurgia' })).toBeVisible();
    await footerButton(page, 'Cancelar').click();
    await page.locator('textarea[name="cancellationReason"]').fill('Paciente transferido de hospital');
    await page.getByRole('button', { name: 'Cancelar Cirurgia' }).click();
    await expect(page.getByText('Cancelamento realizado com sucesso!')).toBeVisible();
    await page.getByRole('button', { name: 'Fechar' }).click();
    await expect(page.getByRole('heading', { name: 'Detalhes da Cirurgia' })).toHaveCount(0);
    await expect(page.locator('[data-surgery-list-card="94"]')).toHaveCount(0);
    expect(server.requestsFor('CancelSurgery').at(-1)?.variables).toMatchObject({
      input: { id: 94, cancellationReason: expect.stringMatching(/^paciente transferido de hospital$/i) },
    });
  });
});

test.describe('scheduled output reads and lists', () => {
  test('a container code adds every material inside it at once', async ({ page, app, server }) => {
    server.data.surgeryRecords.push(stockSurgery([3002], [3101], 96));
    server.data.surgeryContainers.push({
      id: 40,
      barcode: 'CONTAINER-40',
      surgeryId: 96,
      kitIds: [3002],
      itemIds: [3101],
    });
    await openStock(page, app, '/stock-scheduled-output-steps/96/2');
    await scan(page, 'CONTAINER-40');
    await expect(page.getByText('Leitura com sucesso')).toBeVisible();
    expect(server.requestsFor('GetStockOutputContainerDetails').map((r) => r.variables?.stockOutputInput)).toEqual([
      { surgeryId: 96, barcode: 'CONTAINER-40' },
    ]);
    await page.getByRole('button', { name: 'OK' }).click();
    await expect(page.locator('[data-read-progress="2"]')).toContainText('2 Materiais lidos de 2 Materiais totais');
    await expect(page.getByText('Todos os materiais reservados já foram lidos, pode avançar.')).toBeVisible();
  });

  test('released surgeries of the last day are listed, unless cancelled or ended', async ({ page, app, server }) => {
    const releasedAt = new Date(Date.now() - 60 * 60 * 1000).toISOString();
    const released = (id: number, name: string, extra: Record<string, unknown> = {}) => ({
      ...stockSurgery([3002], [], id),
      name,
      isReadyForCenter: true,
      readyForCenterAt: releasedAt,
      ...extra,
    });
    server.data.surgeryRecords.push(
      released(97, 'Liberada'),
      released(98, 'Cancelada depois', { isCancelled: true }),
      released(99, 'Encerrada', { endedAt: releasedAt }),
    );
    await openStock(page, app, '/stock-scheduled-output');
    const section = page.locator('[data-surgery-list-section="Cirurgias Liberadas"]');
    await expect(section.locator('[data-surgery-list-card="97"]')).toBeVisible();
    for (const id of [98, 99]) await expect(section.locator(`[data-surgery-list-card="${id}"]`)).toHaveCount(0);
    expect(server.requestsFor('Surgeries').at(-1)?.variables.where).toMatchObject({
      isCancelled: false,
      endedAt: null,
    });
  });
});
