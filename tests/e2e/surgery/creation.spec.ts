import type { Page } from '@playwright/test';
import { expect, pathOf, test } from '../fixtures';
import { openSignedIn } from './support';
import { scanCode } from '../support/scanner';

const next = (page: Page) => page.locator('[data-step-next]');

async function fillSchedule(page: Page) {
  await page.locator('input[name="name"]').fill('Gastrectomia');
  await page.locator('select[name="medicalSpecialty"]').selectOption('1');
  await page.locator('select[name="surgeryType"]').selectOption('2');
  await page.locator('input[name="mainDoctor"]').fill('Dr. Caio Menezes');
  await page.locator('[data-team-entry]').fill('Ana Paula Lima');
  await page.getByRole('button', { name: 'Adicionar membro' }).click();
  // The × that removes a member is a target for a finger.
  const remove = (await page.getByRole('button', { name: 'Remover membro' }).boundingBox())!;
  expect(Math.min(remove.width, remove.height)).toBeGreaterThanOrEqual(44);
  await page.locator('select[name="surgeryCenter"]').selectOption('5');
  await page.locator('select[name="surgeryRoom"]').selectOption('16');
  await page.locator('textarea[name="description"]').fill('Paciente em jejum');
}

async function scan(page: Page, code: string) {
  await page
    .locator('body')
    .click({ position: { x: 1, y: 1 } })
    .catch(() => undefined);
  await scanCode(page, code);
}

test.describe('surgery creation and edition', () => {
  test("schedules a surgery with one kit by card and one by QR code; a reserved kit's code says it is unavailable", async ({
    page,
    app,
    server,
  }) => {
    await openSignedIn(page, app, '/surgery/creation');
    await expect(page.locator('input[name="startHour"], [data-time-display="initHour"] input').first()).not.toHaveValue(
      '',
    );
    await expect(next(page)).toBeDisabled();
    await fillSchedule(page);
    await expect(next(page)).toBeEnabled();
    await next(page).click();

    const cardio = page.locator('[data-reservation-card="Kit-4"]');
    await expect(cardio).toBeVisible();
    await expect(page.locator('[data-selection-hint]')).toHaveText('Nenhum material selecionado');
    await expect(next(page)).toBeDisabled();
    await cardio.click();
    await expect(cardio).toHaveAttribute('data-selected', 'true');

    await scan(page, 'KIT-13');
    const avulso = page.locator('[data-reservation-card="Kit-13"]');
    await expect(avulso).toHaveAttribute('data-selected', 'true');
    await expect(avulso).toHaveAttribute('data-highlighted', 'true');
    // The scanned kit's card walks a green border round itself, drawn by the style loaded with the step.
    await expect(avulso).toHaveClass(/animated-border/);
    await expect
      .poll(() => avulso.evaluate((card) => getComputedStyle(card, '::before').getPropertyValue('animation-name')))
      .toBe('border-walk');
    // Its picture is a card of its own, one and a half times as wide as high, whose eye shows the kit's items.
    const picture = avulso.locator('[data-reservation-picture] img');
    const box = (await picture.boundingBox())!;
    expect(box.width / box.height).toBeCloseTo(1.5, 1);
    await avulso.getByRole('button', { name: 'Preview' }).click();
    const viewer = page.locator('[data-image-viewer]');
    await expect(viewer).toBeVisible();
    // Over the whole window; once its introduction ends, a zoom step scales the picture itself.
    const viewport = page.viewportSize()!;
    expect(await viewer.boundingBox()).toEqual({ x: 0, y: 0, width: viewport.width, height: viewport.height });
    await expect(viewer).toHaveAttribute('data-phase', '0');
    await expect(viewer).toHaveAttribute('data-zoom', '1.0000');
    await viewer.getByRole('button', { name: 'Zoom in' }).click();
    await expect(viewer).toHaveAttribute('data-zoom', '1.0700');
    await expect
      .poll(() =>
        viewer
          .locator('img')
          .first()
          .evaluate((img) => getComputedStyle(img).transform),
      )
      .toBe('matrix(1.07, 0, 0, 1.07, 0, 0)');
    await viewer.getByRole('button', { name: 'Sair' }).click();
    await expect(page.locator('[data-image-viewer]')).toHaveCount(0);
    await expect(avulso).toHaveAttribute('data-selected', 'true');

    await scan(page, 'KIT-6');
    await expect(page.getByText('Kit indisponível')).toBeVisible();
    await expect(
      page.getByText('Kit Parto está indisponível para a data selecionada.', { exact: false }),
    ).toBeVisible();
    await page.getByRole('button', { name: 'Voltar' }).last().click();

    await scan(page, 'KIT-13');
    await expect(page.getByRole('heading', { name: 'Kit já foi lido nessa Inspeção!' })).toBeVisible();
    await page.getByRole('button', { name: 'Voltar' }).last().click();
    await expect(page.locator('[data-selection-hint]')).toHaveText('2 kits selecionados');

    await next(page).click();
    await expect(page.locator('[data-surgery-confirm]')).toContainText('Resumo da cirurgia');
    await expect(next(page)).toHaveText('Salvar');
    await next(page).click();
    await expect.poll(() => pathOf(page)).toBe('/surgery/schedule');
    const sent = server.requestsFor('CreateSurgery').at(-1)!;
    expect(sent.variables).toMatchObject({
      input: {
        name: 'Gastrectomia',
        mainDoctor: 'Dr. Caio Menezes',
        medicalTeam: ['Ana Paula Lima'],
        locationId: 16,
        surgeryTypeId: 2,
        medicalSpecialtyId: 1,
        kitIds: [4, 13],
        itemIds: [],
        description: 'Paciente em jejum',
      },
    });
    const input = (sent.variables as { input: { startDate: string; notifyAt: string } }).input;
    expect(new Date(input.startDate).getTime() - new Date(input.notifyAt).getTime()).toBe(3_600_000);
  });

  test('a refused save is shown and tried again', async ({ page, app, server }) => {
    // A whole schedule, sent twice.
    test.slow();
    await openSignedIn(page, app, '/surgery/creation', 'SCHEDULING');
    await fillSchedule(page);
    await next(page).click();
    // The scheduling kiosk has no reservation step.
    await expect(page.locator('[data-surgery-confirm]')).toBeVisible();
    server.inject({ operationName: 'CreateSurgery', error: { message: 'Falha', code: 'INTERNAL' } });
    await next(page).click();
    await expect(page.getByRole('button', { name: 'Tentar novamente' })).toBeVisible();
    await page.getByRole('button', { name: 'Tentar novamente' }).click();
    await expect.poll(() => pathOf(page)).toBe('/surgery/schedule');
    expect(server.requestsFor('CreateSurgery').at(-1)?.variables).toMatchObject({ input: { kitIds: [], itemIds: [] } });
  });

  test('a failed read of the material to reserve says so, not that no kit is available, and a retry reads it', async ({
    page,
    app,
    server,
  }) => {
    server.inject({ operationName: 'AvailableKitsToSurgery', status: 503, times: Infinity });
    await openSignedIn(page, app, '/surgery/edition/8');
    await expect(page.locator('input[name="name"]')).toHaveValue('Prótese de quadril');
    await next(page).click();
    const failed = page.locator('[data-read-failed]');
    // A read is given up after three more tries, 1, 2 and 4 s apart.
    await expect(failed).toContainText('Erro ao carregar dados', { timeout: 15_000 });
    await expect(page.getByText('Kits não disponíveis')).toHaveCount(0);
    await expect(page.locator('[data-page-size-select]')).toHaveCount(0);
    server.recover('AvailableKitsToSurgery');
    await failed.getByRole('button', { name: 'Tentar novamente' }).click();
    await expect(page.locator('[data-reservation-card="Kit-5"]')).toBeVisible();
    await expect(failed).toHaveCount(0);
  });

  test('edits a surgery from its calendar dialog, sending its id and the label Atualizar', async ({
    page,
    app,
    server,
  }) => {
    await openSignedIn(page, app, '/surgery/edition/8');
    await expect(page.locator('input[name="name"]')).toHaveValue('Prótese de quadril');
    await page.locator('input[name="name"]').fill('Prótese de quadril direita');
    await next(page).click();
    await expect(page.locator('[data-reservation-list]')).toBeVisible();
    await page.locator('[data-reservation-card="Kit-5"]').click();
    await next(page).click();
    await expect(next(page)).toHaveText('Atualizar');
    await next(page).click();
    await expect.poll(() => pathOf(page)).toBe('/surgery/schedule');
    const sent = server.requestsFor('UpdateSurgery').at(-1)!;
    expect(sent.variables).toMatchObject({ input: { id: 8, name: 'Prótese de quadril direita', kitIds: [5] } });
    expect(server.requestsFor('AvailableKitsToSurgery').at(-1)?.variables).toMatchObject({ ignoreSurgeryId: 8 });
  });

  test('records a unit surgery with its material', async ({ page, app, server }) => {
    await openSignedIn(page, app, '/surgery/unit-creation');
    await page.locator('select[name="location"]').selectOption('41');
    await next(page).click();
    await expect(page.getByRole('heading', { name: 'Adicionar Kits e Itens' })).toBeVisible();
    await expect(page.getByText('Adicione mais Kits ou Itens')).toBeVisible();
    await page.locator('[data-reservation-card="Kit-4"]').click();
    await page.locator('[data-reservation-card="Item-101"]').click();
    await expect(page.locator('[data-selection-hint]')).toHaveText('1 kit e 1 item selecionados');
    await next(page).click();
    await expect(page.locator('[data-unit-name]')).toHaveText('Unidade Leste');
    await expect(next(page)).toHaveText('Enviar');
    await next(page).click();
    await expect.poll(() => pathOf(page)).toBe('/surgery/schedule');
    expect(server.requestsFor('CreateUnitSurgery').at(-1)?.variables).toMatchObject({
      input: { locationId: 41, kitIds: [4], itemIds: [101] },
    });
  });

  test('a scheduling kiosk edits in two steps and sends the reserved material back unchanged', async ({
    page,
    app,
    server,
  }) => {
    await openSignedIn(page, app, '/surgery/edition/4', 'SCHEDULING');
    await expect(page.locator('input[name="name"]')).toHaveValue('Herniorrafia');
    await expect(page.locator('[data-step-item]')).toHaveCount(1);
    await page.locator('input[name="name"]').fill('Herniorrafia inguinal');
    await next(page).click();
    await expect(page.locator('[data-surgery-confirm]')).toBeVisible();
    await expect(page.locator('[data-surgery-kits]')).toBeVisible();
    await expect(next(page)).toHaveText('Atualizar');
    await next(page).click();
    await expect.poll(() => pathOf(page)).toBe('/surgery/schedule');
    expect(server.requestsFor('UpdateSurgery').at(-1)?.variables).toMatchObject({
      input: { id: 4, name: 'Herniorrafia inguinal', kitIds: [15], itemIds: [] },
    });
    expect(server.requestsFor('AvailableKitsToSurgery')).toHaveLength(0);
  });

  test('a scheduling kiosk records a unit surgery in two steps, without material', async ({ page, app, server }) => {
    await openSignedIn(page, app, '/surgery/unit-creation', 'SCHEDULING');
    await expect(page.locator('[data-step-item]')).toHaveCount(1);
    // Today is already chosen: the unit is enough to go on.
    await expect(next(page)).toBeDisabled();
    await page.locator('select[name="location"]').selectOption('40');
    await expect(next(page)).toBeEnabled();
    await next(page).click();
    await expect(page.locator('[data-unit-name]')).toHaveText('Unidade Norte');
    await expect(page.locator('[data-no-material]')).toHaveText('Nenhum material selecionado');
    await expect(next(page)).toHaveText('Enviar');
    await next(page).click();
    await expect.poll(() => pathOf(page)).toBe('/surgery/schedule');
    const today = new Date();
    const day = `${today.getFullYear()}-${String(today.getMonth() + 1).padStart(2, '0')}-${String(today.getDate()).padStart(2, '0')}`;
    expect(server.requestsFor('CreateUnitSurgery').at(-1)?.variables).toMatchObject({
      input: { locationId: 40, kitIds: [], itemIds: [], shippingDate: day },
    });
  });
});
