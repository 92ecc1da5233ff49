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

function lastRange() {
  const requests = pageServer().requestsFor('Surgeries');
  const where = requests.at(-1)?.variables?.where as { startDate?: { gte: string; lte: string } } | undefined;
  expect(where?.startDate).toBeDefined();
  return { from: new Date(where!.startDate!.gte), to: new Date(where!.startDate!.lte) };
}

describe('the schedule calendar', () => {
  // The calendar is a large screen: its import is paid here, not inside the test's waiting.
  beforeAll(async () => {
    await import('./SchedulePage');
  });

  it('asks for the surgeries starting in the visible month, then in the visible day', async () => {
    const { router } = renderPage(null, {
      routes: surgeryRoutes,
      path: '/surgery/schedule',
      authUser: signedInAt('SCHEDULING'),
    });
    await routesSettled(router);
    await waitFor(() => expect(pageServer().requestsFor('Surgeries').length).toBeGreaterThan(0));
    const now = new Date();
    const month = lastRange();
    expect(month.from.getTime()).toBeLessThanOrEqual(startOfMonth(now).getTime());
    expect(month.to.getTime()).toBeGreaterThanOrEqual(endOfMonth(now).getTime());
    // The grid's weeks and a day before them, never the whole calendar.
    expect(month.to.getTime() - month.from.getTime()).toBeLessThan(45 * DAY_MS);
    const sent = pageServer().requestsFor('Surgeries').length;
    fireEvent.click(screen.getByRole('button', { name: 'Dia' }));
    await waitFor(() => expect(pageServer().requestsFor('Surgeries').length).toBeGreaterThan(sent));
    const day = lastRange();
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
