import type { Locator, Page } from '@playwright/test';
import { expect, test } from '../fixtures';
import { openSignedIn } from './support';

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
    await expect(card).toContainText('22:30 às 00:00');
    await expect(card.locator('[data-kit-count]')).toHaveText('1 Kit');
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

  test('asks the server again every 45 seconds', async ({ page, app, server }) => {
    await page.clock.install();
    await openSignedIn(page, app, '/surgery/schedule');
    await expect(page.locator('.surgery-event').first()).toBeVisible();
    const before = server.requestsFor('Surgeries').length;
    await page.clock.runFor(44_000);
    expect(server.requestsFor('Surgeries').length).toBe(before);
    await page.clock.runFor(1_000);
    await expect.poll(() => server.requestsFor('Surgeries').length).toBe(before + 1);
  });
});
