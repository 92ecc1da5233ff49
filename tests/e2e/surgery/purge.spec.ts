import { expect, test } from '../fixtures';
import { CODES, FLOW_SURGERY, kiosks, openKiosk, typeCode } from './flow-support';
import { scanCodes } from '../support/scanner';

type Server = Parameters<Parameters<typeof test>[2]>[0]['server'];
type Material = { id: number; status: unknown };

/** The surgery as the room finished it: every material used and waiting in the purge. */
function finished(server: Server) {
  const data = server.data as Record<string, unknown[]>;
  const surgery = (data.surgeryRecords as { id: number }[]).find((record) => record.id === FLOW_SURGERY.id)!;
  const now = new Date().toISOString();
  Object.assign(surgery, { isReadyForRoom: true, startedAt: now, endedAt: now });
  const purge = { id: 6, name: 'Expurgo', code: 'PURGE', variant: 'DANGER' };
  for (const material of [...(data.surgeryKits as Material[]), ...(data.surgeryItems as Material[])])
    if (material.id !== 3003) material.status = purge;
}

const updates = (server: Server) =>
  server.requestsFor('UpdateMaterialFlowPurgeCMESurgery').map((request) => request.variables?.input);

test.describe('the purge', () => {
  test('records each material once, in the order read, and closes the purge with the last', async ({
    page,
    app,
    server,
  }) => {
    finished(server);
    await openKiosk(page, app, '/purge-cme', kiosks.purge);
    const card = page.locator('[data-purge-surgery="11"]');
    await expect(card).toHaveAttribute('data-purge-progress', '0/3');
    await expect(card).toContainText('0 / 3 materiais');

    await typeCode(page, CODES.laparoscopy);
    await expect(card).toHaveAttribute('data-purge-progress', '1/3');
    await typeCode(page, CODES.laparoscopy);
    await expect(page.getByText('Kit já foi lido nessa cirurgia!')).toBeVisible();
    await page.getByRole('button', { name: 'Sair' }).click();

    // A scanner burst: both codes are taken, in order, and the second closes the purge.
    await scanCodes(page, [CODES.needleHolder, CODES.gastro]);
    await expect(page.getByText('Expurgo-CME finalizado com sucesso!')).toBeVisible();
    expect(updates(server)).toEqual([
      { id: 11, barcode: CODES.laparoscopy, entity: 'KIT' },
      { id: 11, barcode: CODES.needleHolder, entity: 'ITEM' },
      { id: 11, barcode: CODES.gastro, entity: 'KIT' },
    ]);
    expect(server.requestsFor('PurgeCMESurgery').map((request) => request.variables?.input)).toEqual([{ id: 11 }]);
    await page.getByRole('button', { name: 'OK' }).click();
    await expect(
      page.locator('[data-surgery-list-section="Materiais Liberados para Limpeza"] [data-surgery-list-card="11"]'),
    ).toBeVisible();
    await expect(page.locator('[data-purge-surgery="11"]')).toHaveCount(0);
  });

  test('a purge whose closing fails keeps its reads and can be sent again', async ({ page, app, server }) => {
    finished(server);
    await openKiosk(page, app, '/purge-cme', kiosks.purge);
    server.inject({ operationName: 'PurgeCMESurgery', error: { message: 'Servidor indisponível', code: 'INTERNAL' } });
    await expect(page.locator('[data-purge-surgery="11"]')).toHaveAttribute('data-purge-progress', '0/3');
    for (const code of [CODES.laparoscopy, CODES.needleHolder]) {
      await typeCode(page, code);
      await expect(page.locator('[data-purge-surgery="11"]')).not.toHaveAttribute('data-purge-progress', '0/3');
    }
    await typeCode(page, CODES.gastro);
    await expect(page.getByText('Servidor indisponível')).toBeVisible();
    await expect(page.getByRole('heading', { name: 'Um erro ocorreu' })).toBeVisible();
    await page.getByRole('button', { name: 'Tentar novamente' }).click();
    await expect(page.getByText('Expurgo-CME finalizado com sucesso!')).toBeVisible();
    expect(updates(server)).toHaveLength(3);
    expect(server.requestsFor('PurgeCMESurgery')).toHaveLength(2);
  });

  test('a failed purge left with "Sair" is not sent again by a later error', async ({ page, app, server }) => {
    finished(server);
    await openKiosk(page, app, '/purge-cme', kiosks.purge);
    server.inject({ operationName: 'PurgeCMESurgery', error: { message: 'Servidor indisponível', code: 'INTERNAL' } });
    const card = page.locator('[data-purge-surgery="11"]');
    await expect(card).toHaveAttribute('data-purge-progress', '0/3');
    for (const [code, progress] of [
      [CODES.laparoscopy, '1/3'],
      [CODES.needleHolder, '2/3'],
    ]) {
      await typeCode(page, code);
      await expect(card).toHaveAttribute('data-purge-progress', progress);
    }
    await typeCode(page, CODES.gastro);
    await expect(page.getByText('Servidor indisponível')).toBeVisible();
    await page.getByRole('button', { name: 'Sair' }).click();
    await expect(page.getByText('Servidor indisponível')).toBeHidden();

    await typeCode(page, CODES.otherSurgery);
    const dialog = page.getByRole('dialog').filter({ hasText: 'Kit não pertence a nenhuma cirurgia' });
    await expect(dialog).toBeVisible();
    await expect(dialog.getByRole('button', { name: 'Tentar novamente' })).toHaveCount(0);
    await dialog.getByRole('button', { name: 'Sair' }).click();
    await expect(dialog).toBeHidden();
    expect(server.requestsFor('PurgeCMESurgery')).toHaveLength(1);
  });

  test("a surgery's details come from its status history alone, arrived material marked read with its kind and count", async ({
    page,
    app,
    server,
  }) => {
    finished(server);
    // The laparoscopy kit already arrived in the CME.
    const data = server.data as Record<string, Material[]>;
    data.surgeryKits.find((kit) => kit.id === 3001)!.status = {
      id: 1,
      name: 'Inicial',
      code: 'INITIAL',
      variant: 'INFO',
    };
    await openKiosk(page, app, '/purge-cme', kiosks.purge);
    await page.locator('[data-purge-surgery="11"]').click();

    const details = page.locator('[data-purge-details="11"]');
    await expect(details.locator('[data-surgery-card="11"] [data-surgery-name]')).toHaveText(FLOW_SURGERY.name);
    await expect(details.locator('[data-surgery-card="11"]')).toContainText('Número de Kits: 2');
    const arrived = details.locator('[data-history-entry="VD-CIR-3001"]');
    await expect(arrived).toHaveAttribute('data-framed', 'true');
    await expect(arrived.locator('[data-material-read]')).toHaveText('Material lido');
    await expect(arrived.locator('[data-card-text]')).toHaveText('3 itens');
    const waiting = details.locator('[data-history-entry="VD-CIR-3002"]');
    await expect(waiting).toHaveAttribute('data-framed', 'false');
    await expect(waiting.locator('[data-material-read]')).toHaveCount(0);
    await expect(waiting.locator('[data-card-text]')).toHaveText('2 itens');
    await expect(details.locator('[data-history-entry="VD-CIR-3101"] [data-card-text]')).toHaveText('Pinça');
    expect(server.requestsFor('SurgeryEntityStatusHistory')).toHaveLength(1);
    expect(server.requestsFor('Surgery')).toEqual([]);
  });

  test('material of no surgery in the purge is refused', async ({ page, app, server }) => {
    finished(server);
    await openKiosk(page, app, '/purge-cme', kiosks.purge);
    await expect(page.locator('[data-purge-surgery="11"]')).toBeVisible();
    await typeCode(page, CODES.otherSurgery);
    await expect(page.getByRole('heading', { name: 'Kit não pertence a nenhuma cirurgia' })).toBeVisible();
    expect(updates(server)).toEqual([]);
  });
});
