// The calendar asks the server only for the surgeries of what it shows: the month's grid or the day.
import { fireEvent, screen, waitFor } from '@testing-library/react';
import { endOfDay, endOfMonth, startOfDay, startOfMonth } from 'date-fns';
import { beforeAll, describe, expect, it } from 'vitest';
import { renderPage, routesSettled, setUpPageServer, signedInAt } from '@web/testing';
import { seedSurgeries } from '../../../tests/server/bulk-data.mjs';
import { MONTH_EVENTS_PER_DAY } from '../components/calendar/monthEvents';
import { surgeryRoutes } from '../routes';

const pageServer = setUpPageServer();
const DAY_MS = 86_400_000;

/** The span of the last request of the operation, by the field it bounds in the server's filter form. */
function lastRange(operation = 'Surgeries', field = 'startDate') {
  const requests = pageServer().requestsFor(operation);
  const where = requests.at(-1)?.variables?.where as Record<string, { gte: string; lte: string }> | undefined;
  expect(where?.[field]).toBeDefined();
  return { from: new Date(where![field].gte), to: new Date(where![field].lte) };
}

describe('the schedule calendar', () => {
  // The calendar is a large screen: its import is paid here, not inside the test's waiting.
  beforeAll(async () => {
    await import('./SchedulePage');
  });

  // Surgeries by their start; unit surgeries by their recording, the moment the unit calendar draws them at.
  it.each([
    ['surgeries starting', 'Surgeries', 'startDate', false],
    ['unit surgeries recorded', 'UnitSurgeries', 'createdAt', true],
  ])('asks for the %s in the visible month, then in the visible day', async (_, operation, field, unit) => {
    const { router } = renderPage(null, {
      routes: surgeryRoutes,
      path: '/surgery/schedule',
      authUser: signedInAt('SCHEDULING'),
    });
    await routesSettled(router);
    await waitFor(() => expect(pageServer().requestsFor(operation).length).toBeGreaterThan(0));
    if (unit) {
      fireEvent.click(screen.getByRole('button', { name: 'HOSPITAL' }));
      // The unit calendar draws what the server gave for that range: the seeded unit surgeries of today.
      await waitFor(() => expect(screen.getByText('Reposição semanal')).toBeTruthy());
    }
    const now = new Date();
    const month = lastRange(operation, field);
    expect(month.from.getTime()).toBeLessThanOrEqual(startOfMonth(now).getTime());
    expect(month.to.getTime()).toBeGreaterThanOrEqual(endOfMonth(now).getTime());
    // The grid's weeks and a day before them, never the whole calendar.
    expect(month.to.getTime() - month.from.getTime()).toBeLessThan(45 * DAY_MS);
    const sent = pageServer().requestsFor(operation).length;
    fireEvent.click(screen.getByRole('button', { name: 'Dia' }));
    await waitFor(() => expect(pageServer().requestsFor(operation).length).toBeGreaterThan(sent));
    const day = lastRange(operation, field);
    expect(day.from.getTime()).toBeLessThanOrEqual(startOfDay(now).getTime());
    expect(day.to.getTime()).toBeGreaterThanOrEqual(endOfDay(now).getTime());
    expect(day.to.getTime() - day.from.getTime()).toBeLessThan(2 * DAY_MS + 1);
  });

  // The month is asked for as the screen opens, before its code has drawn: the screen takes that reply.
  it.each([
    ['a scheduling kiosk', signedInAt('SCHEDULING'), {}],
    [
      'a surgery-room kiosk',
      signedInAt('SURGERY_ROOM', { location: { id: 12, department: { id: 5, name: 'Centro Cirúrgico Norte' } } }),
      { departmentId: { in: [5] }, locationId: 12 },
    ],
  ])('at %s, opening the schedule asks for its month once and draws that reply', async (_, authUser, scope) => {
    seedSurgeries(pageServer().data, 200);
    const { router } = renderPage(null, { routes: surgeryRoutes, path: '/surgery/schedule', authUser });
    await routesSettled(router);
    await waitFor(() => expect(document.querySelectorAll('.surgery-event').length).toBeGreaterThan(0));
    const requests = pageServer().requestsFor('Surgeries');
    expect(requests).toHaveLength(1);
    expect(requests[0].variables?.where).toMatchObject(scope);
    const month = lastRange();
    expect(month.from.getTime()).toBeLessThanOrEqual(startOfMonth(new Date()).getTime());
  });

  it('draws at most a cell of events a day for a month of 2,011 surgeries', async () => {
    seedSurgeries(pageServer().data, 2011);
    const { router } = renderPage(null, {
      routes: surgeryRoutes,
      path: '/surgery/schedule',
      authUser: signedInAt('SCHEDULING'),
    });
    await routesSettled(router);
    await waitFor(() => expect(document.querySelectorAll('.surgery-event').length).toBeGreaterThan(100));
    // The grid's weeks hold at most 42 days.
    expect(document.querySelectorAll('.surgery-event').length).toBeLessThanOrEqual(42 * MONTH_EVENTS_PER_DAY);
  });
});
