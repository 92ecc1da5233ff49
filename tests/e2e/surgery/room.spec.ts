import type { Page } from '@playwright/test';
import { expect, test, type FakeBridge } from '../fixtures';
import { CODES, FLOW_SURGERY, kiosks, openKiosk, typeCode } from './flow-support';
import { scanCode } from '../support/scanner';

type Server = Parameters<Parameters<typeof test>[2]>[0]['server'];

/** The surgery as the surgical center left it: released to the room. */
function releasedToRoom(server: Server) {
  const surgery = (server.data.surgeryRecords as { id: number }[]).find((record) => record.id === FLOW_SURGERY.id)!;
  Object.assign(surgery, { isReadyForRoom: true, readyForRoomAt: new Date().toISOString() });
}

/** The scale's readings in order; the last one repeats. */
function scale(bridge: FakeBridge, readings: number[]) {
  bridge.reply('is_scale_port_available', true);
  bridge.handle('get_scale_weight', () => (readings.length > 1 ? readings.shift() : readings[0]));
  bridge.reply('tare_scale', 0);
}

const readOk = async (page: Page, code: string) => {
  await typeCode(page, code);
  await page.getByRole('button', { name: 'OK' }).click();
};

type Context = { page: Page; app: Parameters<typeof openKiosk>[1]; server: Server; bridge: FakeBridge };

/** The released surgery's separation with the laparoscopy kit, weighed within range, as the only material used. */
async function usedOnlyLaparoscopy({ page, app, server, bridge }: Context) {
  releasedToRoom(server);
  scale(bridge, [0, 1500]);
  await openKiosk(page, app, '/surgery-room/separation-steps/11/3', kiosks.room);
  await readOk(page, CODES.laparoscopy);
  await page.getByRole('button', { name: 'Só usei esse material' }).click();
}

test.describe('the surgery room', () => {
  test('starts a released surgery and takes its material in', async ({ page, app, server }) => {
    releasedToRoom(server);
    await openKiosk(page, app, '/surgery-room', kiosks.room);
    const toDo = page.locator('[data-surgery-list-section="Cirurgias a Fazer"]');
    await toDo.locator(`[data-surgery-list-card="${FLOW_SURGERY.id}"]`).click();
    await page.getByRole('button', { name: 'Iniciar' }).click();
    await expect(page).toHaveURL(/\/surgery-room\/input-steps\/11\/3$/);
    await expect.poll(() => server.requestsFor('StartSurgery').map((request) => request.variables?.id)).toEqual([11]);
    for (const request of server.requestsFor('Surgeries'))
      expect(request.variables?.where).toMatchObject({ locationId: 12, departmentId: { in: [5] } });

    await readOk(page, CODES.laparoscopy);
    const complete = page.getByRole('button', { name: 'Concluir Entrada' });
    await expect(complete).toBeDisabled();
    await readOk(page, CODES.needleHolder);
    await typeCode(page, CODES.gastro);
    await expect(page.locator('[data-all-read]')).toContainText('2 Kits lidos e 1 Item lido');
    await expect(page.locator('[data-count-label]')).toHaveText('Últimos Materiais confirmados');
    await complete.click();
    await expect(page.getByRole('heading', { name: 'Todos os Materiais Recebidos' })).toBeVisible();
    await page.getByRole('button', { name: 'Concluir Entrada' }).click();
    await page.getByRole('button', { name: 'Iniciar separação dos Materiais' }).click();
    await expect(page).toHaveURL(/\/surgery-room\/separation-steps\/11\/3$/);
  });

  test("in the input a re-scan after the last read opens no photo: the focus is on no card's Preview", async ({
    page,
    app,
    server,
  }) => {
    releasedToRoom(server);
    await openKiosk(page, app, '/surgery-room/input-steps/11/3', kiosks.room);
    await readOk(page, CODES.laparoscopy);
    await readOk(page, CODES.needleHolder);
    await typeCode(page, CODES.gastro);
    await expect(page.locator('[data-all-read]')).toBeVisible();
    // The operator looks at a card's photo and closes it.
    await page.locator('[data-entity-card]').first().getByRole('button', { name: 'Preview' }).click();
    await page.locator('[data-image-viewer]').getByRole('button', { name: 'Close' }).click();
    await expect(page.locator('[data-image-viewer]')).toHaveCount(0);
    for (const code of [CODES.gastro, CODES.laparoscopy]) {
      await scanCode(page, code);
      await expect
        .poll(() => page.evaluate(() => document.activeElement?.closest('button')?.getAttribute('aria-label') ?? null))
        .toBeNull();
    }
    await expect(page.locator('[data-image-viewer]')).toHaveCount(0);
    await expect(page.getByRole('button', { name: 'Concluir Entrada' })).toBeEnabled();
  });

  test('separates, weighs one kit within tolerance and one that diverges on the third weighing, and finishes', async ({
    page,
    app,
    server,
    bridge,
  }) => {
    // Each of the four weighings shows its reading no sooner than 2 s after it was asked for.
    test.slow();
    releasedToRoom(server);
    // The empty sensor, the first kit (1500 g ± 0.5), then three weighings of the second (900 g) that fail.
    scale(bridge, [0, 1500.5, 850, 860, 870]);
    await openKiosk(page, app, '/surgery-room/separation-steps/11/3', kiosks.room);

    // Used material: both kits; the item was not used.
    await expect(page.locator('[data-pending-materials="3"]')).toBeVisible();
    await readOk(page, CODES.laparoscopy);
    await typeCode(page, CODES.otherSurgery);
    await expect(page.getByText('Material não pertence a essa Cirurgia')).toBeVisible();
    await page.getByRole('button', { name: 'Voltar' }).click();
    await readOk(page, CODES.gastro);
    await page.getByRole('button', { name: 'Só usei esses materiais' }).click();

    // Inspection: an unused material is ignored; the first kit goes on the scale.
    await expect(page.getByText('Materiais para inspeção')).toBeVisible();
    await typeCode(page, CODES.needleHolder);
    await typeCode(page, CODES.laparoscopy);
    const result = page.locator('[data-room-result]');
    await expect(result).toHaveAttribute('data-room-result', 'success');
    await expect(page.getByText('Inspeção Concluída com Sucesso!')).toBeVisible();
    await page.getByRole('button', { name: 'Continuar inspeção' }).click();

    await typeCode(page, CODES.gastro);
    for (const attempt of [0, 1]) {
      await expect(result).toHaveAttribute('data-room-result', 'failure');
      await expect(page.getByRole('button', { name: 'Continuar com Divergência' })).toHaveCount(0);
      await page.getByRole('button', { name: 'Refazer' }).click();
      await expect(page.locator(`[data-kit-weighing][data-attempt="${attempt + 1}"]`)).toBeVisible();
    }
    await expect(result).toHaveAttribute('data-room-result', 'failure');
    await page.getByRole('button', { name: 'Continuar com Divergência' }).click();
    await page.locator('textarea[name="weightDivergenceReason"]').fill('Faltando uma pinça Babcock');
    await page.getByRole('button', { name: 'Continuar assim mesmo' }).click();

    await expect(page.locator('[data-all-inspected]')).toBeVisible();
    expect(server.data.inspections).toEqual([
      { document: 'InspectKit', id: 3001, success: true, generateFlow: false },
      { document: 'InspectKit', id: 3002, success: false, generateFlow: false },
      { document: 'InspectKit', id: 3002, success: false, generateFlow: false },
      { document: 'InspectKit', id: 3002, success: false, generateFlow: false },
      {
        document: 'InspectKit',
        id: 3002,
        success: false,
        weightDivergenceReason: 'Faltando uma pinça Babcock',
        generateFlow: false,
      },
    ]);
    await page.locator('[data-step-next]').click();

    // The unused item is read back before the surgery can be finished.
    const finish = page.getByRole('button', { name: 'Finalizar' });
    await expect(finish).toBeDisabled();
    await readOk(page, CODES.needleHolder);
    await finish.click();
    await expect(page.getByText('Cirurgia Concluída!')).toBeVisible();
    expect(server.requestsFor('FinishSurgery').map((request) => request.variables?.input)).toEqual([
      { id: 11, nonUsedKits: [], usedKits: [3001, 3002], nonUsedItems: [3101], usedItems: [] },
    ]);
  });

  test('a divergence whose reason is cancelled leaves the result in front; the surgery finishes only once every kit has a verdict', async ({
    page,
    app,
    server,
    bridge,
  }) => {
    test.slow();
    releasedToRoom(server);
    // The empty sensor, then three weighings of the 900 g kit that fail.
    scale(bridge, [0, 850, 860, 870]);
    await openKiosk(page, app, '/surgery-room/separation-steps/11/3', kiosks.room);
    await readOk(page, CODES.gastro);
    await page.getByRole('button', { name: 'Só usei esse material' }).click();

    await typeCode(page, CODES.gastro);
    const result = page.locator('[data-room-result]');
    for (const attempt of [0, 1]) {
      await expect(result).toHaveAttribute('data-room-result', 'failure');
      await page.getByRole('button', { name: 'Refazer' }).click();
      await expect(page.locator(`[data-kit-weighing][data-attempt="${attempt + 1}"]`)).toBeVisible();
    }
    await expect(result).toHaveAttribute('data-room-result', 'failure');
    const withDivergence = page.getByRole('button', { name: 'Continuar com Divergência' });
    // Escape is no way past a verdict.
    await page.keyboard.press('Escape');
    await expect(result).toBeVisible();

    // The reason is cancelled, then dismissed with Escape: each time the result is back in front.
    for (const leave of [
      () => page.getByRole('button', { name: 'Cancelar' }).click(),
      () => page.keyboard.press('Escape'),
    ]) {
      await withDivergence.click();
      await expect(page.locator('[data-divergence-reason]')).toBeVisible();
      await leave();
      await expect(page.locator('[data-divergence-reason]')).toHaveCount(0);
      await expect(result).toBeVisible();
      await expect(withDivergence).toBeVisible();
      await expect(page.getByRole('button', { name: 'Finalizar' })).toHaveCount(0);
    }
    expect(server.data.inspections).toHaveLength(3);

    await withDivergence.click();
    await page.locator('textarea[name="weightDivergenceReason"]').fill('Faltando uma pinça Babcock');
    await page.getByRole('button', { name: 'Continuar assim mesmo' }).click();
    await expect(page.locator('[data-all-inspected]')).toBeVisible();
    await page.locator('[data-step-next]').click();
    const finish = page.getByRole('button', { name: 'Finalizar' });
    await readOk(page, CODES.laparoscopy);
    await readOk(page, CODES.needleHolder);
    await finish.click();
    await expect(page.getByText('Cirurgia Concluída!')).toBeVisible();
    // The finish came after the kit's reason was recorded, and once.
    const finishes = server.requestsFor('FinishSurgery');
    expect(finishes.map((request) => request.variables?.input)).toEqual([
      { id: 11, nonUsedKits: [3001], usedKits: [3002], nonUsedItems: [3101], usedItems: [] },
    ]);
    const reasons = server.requestsFor('InspectKit').filter((request) => {
      const input = request.variables?.input as { weightDivergenceReason?: string } | undefined;
      return input?.weightDivergenceReason;
    });
    expect(reasons).toHaveLength(1);
    expect(server.requests.indexOf(reasons[0]!)).toBeLessThan(server.requests.indexOf(finishes[0]!));
  });

  test('a kit whose verdict the server does not record is not shown as inspected', async ({
    page,
    app,
    server,
    bridge,
  }) => {
    await usedOnlyLaparoscopy({ page, app, server, bridge });
    server.inject({ operationName: 'InspectKit', error: { message: 'Falha ao gravar', code: 'INTERNAL' } });
    await typeCode(page, CODES.laparoscopy);
    await expect(page.getByText('Tente novamente e se o erro persistir contate o suporte.')).toBeVisible();
    await expect(page.locator('[data-all-inspected]')).toHaveCount(0);
    await page.getByRole('button', { name: 'Tentar novamente' }).click();
    await expect(page.locator('[data-room-result]')).toHaveAttribute('data-room-result', 'success');
    await page.getByRole('button', { name: 'Continuar inspeção' }).click();
    await expect(page.locator('[data-all-inspected]')).toBeVisible();
  });
});

test.describe('the surgery room with a slow server or a lost reply', () => {
  test('the browser sends the finish again by itself; "already finished" is read back as the surgery finished', async ({
    page,
    app,
    server,
    bridge,
  }) => {
    await usedOnlyLaparoscopy({ page, app, server, bridge });
    await typeCode(page, CODES.laparoscopy);
    await expect(page.locator('[data-room-result]')).toHaveAttribute('data-room-result', 'success');
    await page.getByRole('button', { name: 'Continuar inspeção' }).click();
    await expect(page.locator('[data-all-inspected]')).toBeVisible();
    await page.locator('[data-step-next]').click();
    const finish = page.getByRole('button', { name: 'Finalizar' });
    await readOk(page, CODES.gastro);
    await readOk(page, CODES.needleHolder);
    // Cut before the reply's first byte on a connection used before: Chromium sends it again, and
    // the server refuses the surgery it has just finished.
    server.inject({ operationName: 'FinishSurgery', cut: true });
    await finish.click();
    await expect(page.getByText('Cirurgia Concluída!')).toBeVisible();
    await expect(page.getByText('Cirurgia já finalizada')).toHaveCount(0);
    const surgery = server.data.surgeryRecords.find((record: { id: number }) => record.id === 11);
    expect(surgery.endedAt).toBeTruthy();
    expect(server.requestsFor('Surgery').at(-1)?.variables).toMatchObject({ id: 11 });
  });

  test('a weighing within range says it is sending until the server has the verdict', async ({
    page,
    app,
    server,
    bridge,
  }) => {
    await usedOnlyLaparoscopy({ page, app, server, bridge });
    server.inject({ operationName: 'InspectKit', hold: true });
    await typeCode(page, CODES.laparoscopy);
    await expect(page.locator('[data-sending-verdict]')).toContainText('Enviando o resultado da inspeção');
    await expect(page.getByText('Inspeção Concluída com Sucesso!')).toHaveCount(0);
    await expect(page.locator('[data-room-result]')).toHaveAttribute('data-room-result', 'recording');
  });

  test('a scan whose look-up fails in the inspection step says so, and the code can be read again', async ({
    page,
    app,
    server,
    bridge,
  }) => {
    await usedOnlyLaparoscopy({ page, app, server, bridge });
    server.inject({ operationName: 'GetStockOutputDetails', status: 503 });
    await typeCode(page, CODES.laparoscopy);
    const failed = page.getByRole('dialog').filter({ hasText: 'Não foi possível consultar o código lido' });
    await expect(failed).toBeVisible();
    await failed.getByRole('button', { name: 'OK' }).click();
    await typeCode(page, CODES.laparoscopy);
    await expect(page.locator('[data-room-result]')).toHaveAttribute('data-room-result', 'success');
  });
});
