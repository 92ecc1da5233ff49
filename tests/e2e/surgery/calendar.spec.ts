import type { Locator, Page } from '@playwright/test';
import { expect, test } from '../fixtures';
import { reachable } from '../screens/layout';
import { openSignedIn, seedSurgeriesToday } from './support';

async function columnOf(page: Page, event: Locator): Promise<number> {
  const box = (await event.boundingBox())!;
  const cells = page.locator('.rbc-month-row').filter({ has: event }).locator('.rbc-day-bg');
  for (let index = 0; index < 7; index++) {
    const cell = (await cells.nth(index).boundingBox())!;
    if (box.x + 2 >= cell.x && box.x + 2 < cell.x + cell.width) return index;
  }
  return -1;
}

const todayColumn = () => new Date().getDay();

test.describe('the schedule calendar', () => {
  // Two of these set the page's clock, which holds for the whole browser context.
  test.use({ ownContext: true });
  test.beforeEach(({ server }) => seedSurgeriesToday(server));
  test('draws the month with each surgery in the cell of its start day, faded when cancelled', async ({
    page,
    app,
    server,
  }) => {
    await openSignedIn(page, app, '/surgery/schedule');
    await expect(page.getByRole('heading', { name: 'Calendário Hospital' })).toBeVisible();
    const late = page.locator('.surgery-event').filter({ hasText: 'Herniorrafia' });
    await expect(late).toBeVisible();
    // 22:30 today stays in today's cell; 00:30 tomorrow opens the next one.
    expect(await columnOf(page, late)).toBe(todayColumn());
    const first = page.locator('.surgery-event').filter({ hasText: 'Cesárea' });
    if (todayColumn() < 6) expect(await columnOf(page, first)).toBe(todayColumn() + 1);
    const cancelled = page.locator('.surgery-event-cancelled');
    await expect(cancelled).toHaveCount(1);
    await expect(cancelled).toHaveCSS('opacity', '0.3');
    expect(server.requestsFor('Surgeries').every((request) => request.valid)).toBe(true);
  });

  test('the day view lists today with its times and kits, and the week strip moves the day', async ({ page, app }) => {
    await openSignedIn(page, app, '/surgery/schedule');
    await page.getByRole('button', { name: 'Dia', exact: true }).click();
    await expect(page.locator('[data-week-strip]')).toBeVisible();
    const card = page.locator('[data-day-event]').filter({ hasText: 'Herniorrafia' });
    // It ends at midnight, and still stands in the grid.
    await expect(card).toBeVisible();
    await expect(card).toContainText('22:30 às 00:00');
    await expect(card.locator('[data-kit-count]')).toHaveText('1 Kit');
    // The material flow's surgery starts where the 14:00 one's box still stands: each takes its own touch.
    const boxes = page.locator('.rbc-time-content .surgery-event');
    await expect(boxes).toHaveCount(4);
    for (const box of await boxes.all()) {
      await box.evaluate((element) => element.scrollIntoView({ block: 'center' }));
      expect(await reachable(box), (await box.getAttribute('title')) ?? '').toBeUndefined();
    }
    const tomorrow = new Date();
    tomorrow.setDate(tomorrow.getDate() + 1);
    const key = `${tomorrow.getFullYear()}-${String(tomorrow.getMonth() + 1).padStart(2, '0')}-${String(tomorrow.getDate()).padStart(2, '0')}`;
    if (tomorrow.getDay() !== 1) {
      await page.locator(`[data-week-day="${key}"]`).click();
      await expect(page.locator(`[data-week-day="${key}"]`)).toHaveAttribute('data-chosen', 'true');
      const next = page.locator('[data-day-event]').filter({ hasText: 'Cesárea' });
      await expect(next.locator('[data-kit-count]')).toHaveText('0 N/A');
    }
    await expect(page.locator('[data-schedule-page]')).toHaveAttribute('data-calendar-view', 'day');
  });

  // The calendar brings a style sheet of its own: the schedule's styles on its parts must win over it.
  test('draws the calendar\'s parts as the schedule styles them: no header rows of its own, a "+N" in the page\'s text size', async ({
    page,
    app,
  }) => {
    await openSignedIn(page, app, '/surgery/schedule');
    const more = page.locator('[data-show-more]').first();
    await expect(more).toBeVisible();
    // The toolbar names the month and the week strip the days: the grid's own rows above them are not drawn.
    await expect(page.locator('.rbc-month-view')).toBeVisible();
    await expect(page.locator('.rbc-month-header')).toBeHidden();
    await expect(more).toHaveCSS('font-size', '16px');
    await page.getByRole('button', { name: 'Dia', exact: true }).click();
    await expect(page.locator('.rbc-time-content')).toBeVisible();
    await expect(page.locator('.rbc-time-header')).toBeHidden();
    // The hours scroll with the page; the grid itself only sideways.
    await expect(page.locator('.rbc-time-content')).toHaveCSS('overflow-y', 'hidden');
  });

  test('an event opens its details; cancelling asks a reason of 12 characters and fades it', async ({
    page,
    app,
    server,
  }) => {
    await openSignedIn(page, app, '/surgery/schedule');
    await page.getByRole('button', { name: 'Dia', exact: true }).click();
    await page.locator('[data-day-event]').filter({ hasText: 'Colecistectomia' }).click();
    const details = page.locator('[data-surgery-card]');
    await expect(details).toContainText('Colecistectomia');
    await expect(details.locator('[data-surgery-place]')).toHaveText('Local: Centro Cirúrgico Norte - Sala 01');
    await page.getByRole('button', { name: 'Cancelar', exact: true }).click();
    await expect(page.getByText('Deseja realmente cancelar a sua cirurgia?')).toBeVisible();
    const reason = page.locator('textarea[name="cancellationReason"]');
    await reason.fill('curto');
    await expect(page.getByText('O motivo deve conter pelo menos 12 caracteres')).toBeVisible();
    server.inject({ operationName: 'CancelSurgery', error: { message: 'Sem permissão', code: 'FORBIDDEN' } });
    await reason.fill('Paciente sem jejum');
    await page.getByRole('button', { name: 'Cancelar Cirurgia' }).click();
    await expect(page.locator('[data-cancel-error]')).toContainText('Sem permissão');
    await expect(reason).toHaveValue('Paciente sem jejum');
    await page.getByRole('button', { name: 'Cancelar Cirurgia' }).click();
    await expect(page.getByText('Cancelamento realizado com sucesso!')).toBeVisible();
    await page.getByRole('button', { name: 'Fechar' }).click();
    const event = page.locator('.surgery-event').filter({ hasText: 'Colecistectomia' });
    await expect(page.locator('[data-surgery-card]')).toHaveCount(0);
    await expect(event).toHaveClass(/surgery-event-cancelled/);
    expect(server.requestsFor('CancelSurgery').at(-1)?.variables).toMatchObject({
      input: { id: 3, cancellationReason: 'Paciente sem jejum' },
    });
    await event.click();
    await expect(page.getByRole('button', { name: 'Editar', exact: true })).toBeDisabled();
    await expect(page.getByRole('button', { name: 'Cancelar', exact: true })).toBeDisabled();
  });

  test('the unit calendar shows unit surgeries at their recording time with their summary', async ({ page, app }) => {
    await openSignedIn(page, app, '/surgery/schedule');
    await page.getByRole('button', { name: 'HOSPITAL' }).dblclick();
    // Two taps within 300 ms switch once.
    await expect(page.getByRole('heading', { name: 'Calendário Unidade' })).toBeVisible();
    const event = page.locator('.surgery-event').filter({ hasText: 'Reposição semanal' });
    expect(await columnOf(page, event)).toBe(todayColumn());
    await event.click();
    await expect(page.getByText('Detalhes da Cirurgia - Unidade')).toBeVisible();
    await expect(page.locator('[data-unit-name]')).toHaveText('Unidade Norte');
  });

  test('the month drop-down lists ten years of months and keeps the day, or the last day of a shorter month', async ({
    page,
    app,
  }) => {
    await page.clock.setFixedTime(new Date(2027, 0, 31, 10, 0));
    await openSignedIn(page, app, '/surgery/schedule');
    const title = page.locator('[data-month-title]');
    await expect(title).toHaveText('Janeiro 2027');
    await title.click();
    const choices = page.locator('[data-month-choices] button');
    await expect(choices).toHaveCount(120);
    await expect(choices.first()).toHaveText('janeiro 2026');
    await expect(choices.last()).toHaveText('dezembro 2035');
    await choices.filter({ hasText: /^fevereiro 2028$/ }).click();
    await expect(page.locator('[data-month-choices]')).toHaveCount(0);
    await expect(title).toHaveText('Fevereiro 2028');
    await page.getByRole('button', { name: 'Dia', exact: true }).click();
    await expect(page.locator('[data-week-day="2028-02-29"]')).toHaveAttribute('data-chosen', 'true');
    await page.getByRole('button', { name: 'Mês', exact: true }).click();
    // The arrows go to the first day of the next or previous month.
    await page.getByRole('button', { name: 'Next month' }).click();
    await expect(title).toHaveText('Março 2028');
    await page.getByRole('button', { name: 'Dia', exact: true }).click();
    await expect(page.locator('[data-week-day="2028-03-01"]')).toHaveAttribute('data-chosen', 'true');
    await page.getByRole('button', { name: 'Mês', exact: true }).click();
    await title.click();
    await choices.filter({ hasText: /^fevereiro 2027$/ }).click();
    await page.getByRole('button', { name: 'Dia', exact: true }).click();
    await expect(page.locator('[data-week-day="2027-02-28"]')).toHaveAttribute('data-chosen', 'true');
  });

  test('the filter dialog narrows the rooms to the chosen centre and the calendar to its surgeries', async ({
    page,
    app,
    server,
  }) => {
    await openSignedIn(page, app, '/surgery/schedule');
    // Today's cell shows its latest surgery; the others wait behind its "+" button.
    await expect(page.locator('.surgery-event').filter({ hasText: 'Herniorrafia' })).toBeVisible();
    await page.getByRole('button', { name: 'Filter' }).click();
    const dialog = page.locator('[data-filter-dialog]');
    await expect(dialog.locator('[data-filter-field]')).toHaveCount(4);
    await dialog.locator('[data-filter-field="departmentId"] button').click();
    const picker = page.locator('[data-option-picker="departmentId"]');
    await expect(picker.getByText('Centro Cirúrgico Norte')).toBeVisible();
    await picker.getByText('Centro Cirúrgico Sul').click();
    await page.getByRole('button', { name: 'Salvar' }).click();
    await dialog.locator('[data-filter-field="locationId"] button').click();
    const rooms = page.locator('[data-option-picker="locationId"]');
    await expect(rooms.getByText('Sala Sul')).toBeVisible();
    await expect(rooms.getByText('Sala 01')).toHaveCount(0);
    await page.getByRole('button', { name: 'Sair' }).click();
    await page.getByRole('button', { name: 'Filtrar' }).click();
    await expect(page.locator('[data-filter-tag="departmentId"]')).toContainText('Centro Cirúrgico Sul');
    await expect(page.locator('.surgery-event').filter({ hasText: 'Herniorrafia' })).toHaveCount(0);
    // Only the southern room's surgeries are left (tomorrow's Cesárea, while the grid holds tomorrow).
    const titles = await page.locator('.surgery-event').allTextContents();
    expect(titles.filter((title) => !['Cesárea', 'Prótese de quadril'].includes(title))).toEqual([]);
    expect(server.requestsFor('Surgeries').at(-1)?.variables).toMatchObject({ where: { departmentId: { in: [6] } } });
    expect(server.requestsFor('Locations').at(-1)?.variables).toMatchObject({
      where: { profile: { isSurgeryRoom: true }, departmentId: { in: [6] } },
    });
    await page.getByRole('button', { name: 'Limpar busca' }).click();
    await expect(page.locator('.surgery-event').filter({ hasText: 'Herniorrafia' })).toBeVisible();
    // The calendar has no order to tell.
    await expect(page.locator('[data-order-tag]')).toHaveCount(0);
  });

  test("a surgery-room kiosk shows only its room's surgeries, whatever is filtered", async ({ page, app, server }) => {
    await openSignedIn(page, app, '/surgery/schedule', 'SURGERY_ROOM', {
      id: 12,
      department: { id: 5, name: 'Centro Cirúrgico Norte' },
    });
    await expect(page.locator('.surgery-event').filter({ hasText: 'Herniorrafia' })).toBeVisible();
    await expect(page.locator('.surgery-event').filter({ hasText: 'Cesárea' })).toHaveCount(0);
    await page.getByRole('button', { name: 'Filter' }).click();
    const dialog = page.locator('[data-filter-dialog]');
    await expect(dialog.locator('[data-filter-field="departmentId"] button')).toBeDisabled();
    await expect(dialog.locator('[data-filter-field="locationId"] button')).toBeDisabled();
    await dialog.locator('[data-filter-field="surgeryTypeId"] button').click();
    await page.locator('[data-option-picker="surgeryTypeId"]').getByText('Urgência').click();
    await page.getByRole('button', { name: 'Salvar' }).click();
    await page.getByRole('button', { name: 'Filtrar' }).click();
    await expect(page.locator('.surgery-event')).toHaveCount(0);
    expect((server.requestsFor('Surgeries').at(-1)?.variables as { where: unknown }).where).toEqual({
      surgeryTypeId: { in: [2] },
      departmentId: { in: [5] },
      locationId: 12,
      // The month on show.
      startDate: { gte: expect.any(String), lte: expect.any(String) },
    });
  });

  test('asks the server again every 45 seconds', async ({ page, app, server }) => {
    await page.clock.install();
    await openSignedIn(page, app, '/surgery/schedule');
    await expect(page.locator('.surgery-event').first()).toBeVisible();
    const before = server.requestsFor('Surgeries').length;
    await page.clock.runFor(44_000);
    expect(server.requestsFor('Surgeries').length).toBe(before);
    await page.clock.runFor(1_000);
    await expect.poll(() => server.requestsFor('Surgeries').length).toBe(before + 1);
    // The refresh asks for the same month as the first read, not for every surgery.
    const ranges = server
      .requestsFor('Surgeries')
      .map((request) => (request.variables as { where: { startDate?: unknown } }).where.startDate);
    expect(ranges.at(-1)).toEqual({ gte: expect.any(String), lte: expect.any(String) });
    expect(ranges.at(-1)).toEqual(ranges[before - 1]);
  });
});
