import type { Locator, Page } from '@playwright/test';
import { expect, pathOf, test } from '../fixtures';
import { pngSize, sharedPrinter } from '../inspection/support';
import { storedDrafts } from '../support/drafts';
import { countPrints } from '../support/prints';
import { footerButton, openStock, scan, stockSurgery } from './support';

const stepNext = (page: Page) => page.locator('[data-step-next]');

/** How many pixels of an empty input's placeholder run past its text box, in its own font. */
const placeholderOverflow = (input: Locator) =>
  input.evaluate((element: HTMLInputElement) => {
    const style = getComputedStyle(element);
    const context = document.createElement('canvas').getContext('2d')!;
    context.font = `${style.fontWeight} ${style.fontSize} ${style.fontFamily}`;
    const text = style.textTransform === 'uppercase' ? element.placeholder.toUpperCase() : element.placeholder;
    const box = element.clientWidth - parseFloat(style.paddingLeft) - parseFloat(style.paddingRight);
    return context.measureText(text).width - box;
  });

/** Two containers of one kit each and the item outside, up to the creation on the server. */
async function readAndCreate(page: Page) {
  await expect(page.getByText('Leia o código do Material')).toBeVisible();
  await scan(page, 'VD-CIR-3002');
  await expect(page.getByText('Continue lendo os códigos')).toBeVisible();
  await expect(page.locator('[data-read-progress="1"]')).toBeVisible();
  await footerButton(page, 'Concluir Container').click();
  await page.getByRole('button', { name: 'Adicionar mais containers' }).click();
  await expect(page.getByText('Continue lendo os códigos')).toBeVisible();
  await scan(page, 'VD-CIR-3003');
  await expect(page.locator('[data-container-list]')).toContainText('Container 2');
  await footerButton(page, 'Concluir Container').click();
  await page.getByRole('button', { name: 'Continuar com materiais avulsos' }).click();
  await expect(page.getByText('fora do container')).toBeVisible();
  await scan(page, 'VD-CIR-3101');
  await expect(page.getByText('Materiais fora do Container')).toBeVisible();
  await expect(page.locator('[data-read-progress="3"]')).toContainText('3 Materiais lidos de 3 Materiais totais');
  await footerButton(page, 'Concluir').click();
  await expect(page.getByText('Todos os Materiais conferidos')).toBeVisible();
  await footerButton(page, 'Concluir Saída').dblclick();
  await expect(page.getByText('Containers Finalizados')).toBeVisible();
}

// A whole container output (reads, creation, tag, seals, listing) takes longer than one screen:
// the two run one after the other, with the time a whole output takes.
test.describe.configure({ mode: 'default', timeout: 90_000 });

test.describe('container output', () => {
  test('two containers and a loose item: created once, kept over a reload, tagged, sealed and listed a page per container', async ({
    page,
    app,
    server,
    bridge,
  }) => {
    server.data.surgeryRecords.push(stockSurgery([3002, 3003], [3101], 91));
    bridge.reply('list_printers', [sharedPrinter]);
    bridge.handle('print_zpl', () => null);
    const prints = await countPrints(page);
    await openStock(page, app, '/stock-output-container-steps/91/3');
    await readAndCreate(page);
    expect(server.requestsFor('CreateManyContainers')).toHaveLength(1);
    expect(server.requestsFor('CreateManyContainers')[0].variables?.input).toEqual({
      surgeryId: 91,
      containers: [{ entities: [{ kitId: 3002 }] }, { entities: [{ kitId: 3003 }] }],
    });
    const ids = server.data.surgeryContainers
      .filter((container: { surgeryId: number }) => container.surgeryId === 91)
      .map((container: { id: number }) => container.id);
    await page.getByRole('button', { name: 'OK' }).click();
    await expect(page.locator('[data-stock-output-tag]')).toBeVisible();
    // The containers exist on the server: from now on the work is kept in the browser's database.
    await expect
      .poll(async () => (await storedDrafts(page, 'containers'))['creation.91'])
      .toMatchObject({
        surgeryId: 91,
        containerIds: ids,
      });

    await page.reload();
    await page.getByRole('button', { name: 'Continuar cadastro' }).click();
    await expect(page.locator('[data-stock-output-tag]')).toBeVisible();
    expect(server.requestsFor('CreateManyContainers')).toHaveLength(1);

    await page.locator('[data-printer]').first().click();
    await expect.poll(() => bridge.callsOf('print_zpl').length).toBe(1);
    expect(pngSize(String(bridge.callsOf('print_zpl')[0].args.base64Image))).toEqual({ width: 190, height: 115 });

    await expect(page.locator('[data-seal-fields="2"]')).toBeVisible();
    await expect(stepNext(page)).toHaveText('Imprimir Listagem');
    await expect(stepNext(page)).toBeDisabled();
    const seals = ['L-101', 'L-102', 'L-201'];
    for (const [index, seal] of seals.entries())
      await page.locator(`input[name="containers.${Math.floor(index / 2)}.seals.${index % 2}.name"]`).fill(seal);
    await expect(stepNext(page)).toBeDisabled();
    await page.locator('input[name="containers.1.seals.1.name"]').fill('L-202');
    await page.locator('textarea[name="description"]').fill('Caixa frágil');
    await expect(stepNext(page)).toBeEnabled();
    await stepNext(page).click();
    await expect(page.getByText('Containers Atualizados')).toBeVisible();
    expect(server.requestsFor('UpdateManyContainers')[0].variables?.input).toEqual({
      containers: [
        { id: ids[0], seals: [{ name: 'L-101' }, { name: 'L-102' }] },
        { id: ids[1], seals: [{ name: 'L-201' }, { name: 'L-202' }] },
      ],
      // The reading is gone after the reload; the materials kept with the draft are sent.
      entities: [
        { entity: 'Kit', id: 3002 },
        { entity: 'Kit', id: 3003 },
        { entity: 'Item', id: 3101 },
      ],
      description: 'Caixa frágil',
    });
    await page.getByRole('button', { name: 'OK' }).click();

    await expect(page.getByText('Impressão Concluída')).toBeVisible();
    const printed = await prints();
    expect(printed).toHaveLength(1);
    expect(printed[0]).toContain('LACRES: L-101 - L-102');
    expect(printed[0]).toContain('LACRES: L-201 - L-202');
    expect(printed[0]).toContain('Fora do container');
    expect(await page.evaluate(() => document.querySelectorAll('[data-listing-page]').length)).toBe(0);
    expect(await storedDrafts(page, 'containers')).toEqual({});
    await footerButton(page, 'Sair').click();
    await expect.poll(() => pathOf(page)).toBe('/home/stock-output-select-view');
  });

  test('leaving after the creation offers to keep the work; leaving without saving deletes the containers', async ({
    page,
    app,
    server,
    bridge,
  }) => {
    server.data.surgeryRecords.push(stockSurgery([3002, 3003], [3101], 92));
    bridge.reply('list_printers', [sharedPrinter]);
    await openStock(page, app, '/stock-output-container-steps/92/3');
    await readAndCreate(page);
    await page.getByRole('button', { name: 'OK' }).click();
    await expect(page.locator('[data-stock-output-tag]')).toBeVisible();
    await page.locator('[data-stepper-header] button[aria-label="Close"]').click();
    await expect(page.getByRole('button', { name: 'Salvar para mais tarde' })).toBeVisible();
    await page.getByRole('button', { name: 'Sair sem salvar' }).click();
    // Leaving steps back to the page the flow was opened from.
    await expect.poll(() => pathOf(page)).toBe('/__blank');
    await expect.poll(() => server.data.deletedContainers.length).toBe(2);
    expect(server.data.surgeryContainers.filter((c: { surgeryId: number }) => c.surgeryId === 92)).toEqual([]);
    await expect.poll(async () => storedDrafts(page, 'containers')).toEqual({});
  });

  test('a finished output is never deleted: the surgery leaves the available list, its material is refused by a second output, and abandoning that one deletes only its own container', async ({
    page,
    app,
    server,
    bridge,
  }) => {
    server.data.surgeryRecords.push(stockSurgery([3002], [3101], 95));
    bridge.reply('list_printers', [sharedPrinter]);
    await openStock(page, app, '/stock-scheduled-output');
    await page.locator('[data-surgery-list-section="Cirurgias Disponíveis"] [data-surgery-list-card="95"]').click();
    await page.getByRole('button', { name: 'Enviar Materiais' }).click();
    await page.getByText('Materiais com Container').click();
    await expect.poll(() => pathOf(page)).toBe('/stock-output-container-steps/95/2');

    // The first output: both materials in one container, tagged, sealed, listed.
    await scan(page, 'VD-CIR-3002');
    await expect(page.getByText('Continue lendo os códigos')).toBeVisible();
    await scan(page, 'VD-CIR-3101');
    await expect(page.locator('[data-read-progress="2"]')).toBeVisible();
    await footerButton(page, 'Concluir Container').click();
    await footerButton(page, 'Concluir Saída').click();
    await page.getByRole('button', { name: 'OK' }).click();
    await expect(page.locator('[data-stock-output-tag]')).toBeVisible();
    await stepNext(page).click();
    await page.locator('input[name="containers.0.seals.0.name"]').fill('L-951');
    await page.locator('input[name="containers.0.seals.1.name"]').fill('L-952');
    await stepNext(page).click();
    await expect(page.getByText('Container Atualizado')).toBeVisible();
    await page.getByRole('button', { name: 'OK' }).click();
    await expect(page.getByText('Impressão Concluída')).toBeVisible();
    const finished = server.data.surgeryContainers.find((c: { surgeryId: number }) => c.surgeryId === 95);
    // Closing the finished output asks nothing and deletes nothing.
    await page.locator('[data-stepper-header] button[aria-label="Close"]').click();
    await expect.poll(() => pathOf(page)).not.toMatch(/stock-output-container-steps/);
    await expect(page.getByRole('button', { name: 'Sair sem salvar' })).toHaveCount(0);
    expect(server.requestsFor('DeleteManyContainers')).toEqual([]);
    expect(await storedDrafts(page, 'containers')).toEqual({});

    // Released to the surgical center: listed as released, no longer as available.
    await openStock(page, app, '/stock-scheduled-output');
    const available = page.locator('[data-surgery-list-section="Cirurgias Disponíveis"]');
    const released = page.locator('[data-surgery-list-section="Cirurgias Liberadas"]');
    await expect(released.locator('[data-surgery-list-card="95"]')).toBeVisible();
    await expect(available.locator('[data-surgery-list-card="95"]')).toHaveCount(0);

    // A second output of the same surgery (a kiosk whose list still showed it).
    await openStock(page, app, '/stock-output-container-steps/95/2');
    await scan(page, 'VD-CIR-3002');
    await expect(page.getByText('Material já está em um container')).toBeVisible();
    await expect(page.getByText(`já foi colocado no container ${finished.barcode}`)).toBeVisible();
    await page.getByRole('button', { name: 'Voltar' }).last().click();
    // Material of no container of this surgery is still taken.
    await scan(page, 'VD-CIR-3003');
    await expect(page.getByText('Continue lendo os códigos')).toBeVisible();
    await scan(page, 'VD-CIR-3001');
    await expect(page.locator('[data-read-progress="2"]')).toBeVisible();
    await footerButton(page, 'Concluir Container').click();
    await footerButton(page, 'Concluir Saída').click();
    await page.getByRole('button', { name: 'OK' }).click();
    await expect(page.locator('[data-stock-output-tag]')).toBeVisible();
    const second = server.data.surgeryContainers
      .filter((c: { surgeryId: number }) => c.surgeryId === 95)
      .map((c: { id: number }) => c.id)
      .filter((id: number) => id !== finished.id);
    expect(second).toHaveLength(1);
    // Abandoned on its tag step: only its own container goes.
    await page.locator('[data-stepper-header] button[aria-label="Close"]').click();
    await page.getByRole('button', { name: 'Sair sem salvar' }).click();
    await expect.poll(() => server.requestsFor('DeleteManyContainers').length).toBe(1);
    // The discard steps back out of the flow once the deletion is recorded.
    await expect.poll(() => pathOf(page)).toBe('/__blank');
    expect(server.requestsFor('DeleteManyContainers')[0].variables).toMatchObject({ containerIds: second });
    expect(server.data.surgeryContainers.filter((c: { surgeryId: number }) => c.surgeryId === 95)).toEqual([
      expect.objectContaining({
        id: finished.id,
        seals: [expect.objectContaining({ name: 'L-951' }), expect.objectContaining({ name: 'L-952' })],
      }),
    ]);
  });
});

test.describe('container output start', () => {
  test('a code without the prefix is said invalid while it is asked as an item; back lets it go and the next code is read', async ({
    page,
    app,
    server,
  }) => {
    server.data.surgeryRecords.push(stockSurgery([3002], [3101], 96));
    await openStock(page, app, '/stock-output-container-steps/96/2');
    await expect(page.getByText('Leia o código do Material')).toBeVisible();
    // The answer never comes: the dialog stays until the operator goes back.
    server.inject({ operationName: 'GetStockOutputDetails', hold: true });
    await scan(page, 'ITEM-101');
    await expect(page.getByText('QR Code inválido')).toBeVisible();
    await expect.poll(() => server.requestsFor('GetStockOutputDetails').length).toBe(1);
    expect(server.requestsFor('GetStockOutputDetails')[0].variables?.stockOutputInput).toMatchObject({
      barcode: 'ITEM-101',
      entity: 'Item',
    });
    await page.getByRole('button', { name: 'Voltar' }).click();
    await expect(page.getByText('QR Code inválido')).toHaveCount(0);
    await scan(page, 'VD-CIR-3002');
    await expect(page.getByText('Continue lendo os códigos')).toBeVisible();
    await expect(page.locator('[data-read-progress="1"]')).toBeVisible();
    expect(server.requestsFor('CreateManyContainers')).toEqual([]);
  });
});

test.describe('container output tag and seals', () => {
  test('the tag step waits for the printer list; a refused seal update is sent again from its dialog; the listing prints the surgery details', async ({
    page,
    app,
    server,
    bridge,
  }) => {
    server.data.surgeryRecords.push(stockSurgery([3002, 3003], [3101], 91));
    let listPrinters = () => {};
    const listed = new Promise<void>((resolve) => (listPrinters = resolve));
    bridge.handle('list_printers', async () => {
      await listed;
      return [sharedPrinter];
    });
    const prints = await countPrints(page);
    await openStock(page, app, '/stock-output-container-steps/91/3');
    await readAndCreate(page);
    await page.getByRole('button', { name: 'OK' }).click();
    await expect(page.locator('[data-printers-loading]')).toBeVisible();
    await expect(stepNext(page)).toBeDisabled();
    listPrinters();
    await expect(page.locator('[data-printer]').first()).toBeVisible();
    await expect(stepNext(page)).toBeEnabled();
    await stepNext(page).click();

    // At 800 wide each seal placeholder is whole, and the optional notes carry no required mark.
    await page.setViewportSize({ width: 800, height: 600 });
    for (const name of ['containers.0.seals.0.name', 'containers.1.seals.1.name'])
      expect(await placeholderOverflow(page.locator(`input[name="${name}"]`))).toBeLessThanOrEqual(0);
    await expect(page.locator('[data-field="description"] [data-field-label] span')).toHaveCount(0);
    await expect(page.locator('[data-field="containers.0.seals.0.name"] [data-field-label] span')).toHaveCount(1);

    const seals = ['L-101', 'L-102', 'L-201', 'L-202'];
    for (const [index, seal] of seals.entries())
      await page.locator(`input[name="containers.${Math.floor(index / 2)}.seals.${index % 2}.name"]`).fill(seal);
    server.inject({ operationName: 'UpdateManyContainers', error: { message: 'refused', code: 'INTERNAL' } });
    await stepNext(page).click();
    const again = page.getByRole('button', { name: 'Tentar novamente' });
    await expect(again).toBeVisible();
    expect(server.requestsFor('UpdateManyContainers')).toHaveLength(1);
    await again.click();
    await expect(page.getByText('Containers Atualizados')).toBeVisible();
    const updates = server.requestsFor('UpdateManyContainers');
    expect(updates).toHaveLength(2);
    expect(updates[1].variables).toEqual(updates[0].variables);
    const stored = server.data.surgeryContainers.filter(
      (container: { surgeryId: number }) => container.surgeryId === 91,
    );
    expect(
      stored.map((container: { seals?: { name: string }[] }) => container.seals?.map((seal) => seal.name)),
    ).toEqual([
      ['L-101', 'L-102'],
      ['L-201', 'L-202'],
    ]);

    await page.getByRole('button', { name: 'OK' }).click();
    await expect(page.getByText('Impressão Concluída')).toBeVisible();
    const printed = await prints();
    expect(printed).toHaveLength(1);
    // The surgery details card in print form on every page, with the main doctor the short form lacked.
    expect(printed[0].split('DRA. HELENA PRADO')).toHaveLength(3);
  });
});

test.describe('container output whose reply is lost', () => {
  test('containers the server made before the reply was lost are read back: made once, shown as made', async ({
    page,
    app,
    server,
  }) => {
    server.data.surgeryRecords.push(stockSurgery([3002, 3003], [3101], 91));
    await openStock(page, app, '/stock-output-container-steps/91/3');
    // Lost after the status line: the browser does not send it again, the page reads the containers back.
    server.inject({ operationName: 'CreateManyContainers', cut: 'partial' });
    await readAndCreate(page);
    expect(server.requestsFor('CreateManyContainers')).toHaveLength(1);
    expect(server.requestsFor('FindContainersBySurgery').at(-1)?.variables).toMatchObject({ surgeryId: 91 });
    expect(
      server.data.surgeryContainers.filter((container: { surgeryId: number }) => container.surgeryId === 91),
    ).toHaveLength(2);
  });
});
