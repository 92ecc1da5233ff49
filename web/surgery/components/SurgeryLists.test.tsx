// The two list queries by kiosk scope and filters, and the details page from the dashboard.
import { screen, waitFor } from '@testing-library/react';
import { describe, expect, it } from 'vitest';
import { FilterProvider, surgeryListWhere, useSurgeryLists } from '@web/controls';
import { renderPage, routesSettled, setUpPageServer, signedInAt } from '@web/testing';
import { surgeryRoutes } from '../routes';

const pageServer = setUpPageServer();

function Lists() {
  const { availableSurgeries, releasedSurgeries } = useSurgeryLists({
    availableFilters: { isReadyForRoom: true },
    releasedDateField: 'endedAt',
  });
  return (
    <p>
      {availableSurgeries.length} / {releasedSurgeries.length}
    </p>
  );
}

describe('the surgery lists', () => {
  it.each([
    [
      'a surgery-room kiosk keeps to its room and department',
      signedInAt('SURGERY_ROOM', { location: { id: 12, department: { id: 5, name: 'Norte' } } }),
      { locationId: 12, departmentId: { in: [5] } },
    ],
    ['any other kiosk adds no scope', signedInAt('PURGE_CME'), {}],
  ])('%s, ordered by start', async (_, authUser, scope) => {
    renderPage(
      <FilterProvider>
        <Lists />
      </FilterProvider>,
      { authUser },
    );
    await waitFor(() => expect(pageServer().requestsFor('Surgeries')).toHaveLength(2));
    const [available, released] = pageServer()
      .requestsFor('Surgeries')
      .map((request) => request.variables as { where: Record<string, unknown> });
    expect(available).toMatchObject({
      where: { endedAt: null, isCancelled: false, isReadyForRoom: true, ...scope },
      orderBy: { startDate: 'asc' },
    });
    expect(released!.where).toMatchObject({ endedAt: { gte: expect.any(String) }, ...scope });
    if (!('locationId' in scope)) expect(available!.where).not.toHaveProperty('locationId');
  });

  it('sends chosen departments under the room and lets the kiosk scope win', () => {
    expect(
      surgeryListWhere(
        { departmentId: { in: ['5', 6] }, locationId: { in: [1] } },
        { departmentIdFilter: {}, locationIdFilter: { locationId: 12 } },
      ),
    ).toEqual({ location: { department: { id: { in: [5, 6] } } }, locationId: 12, isCancelled: false });
  });
});

describe('the surgery details page', () => {
  it('shows the surgery the dashboard names, with its kits', async () => {
    const { router } = renderPage(null, { routes: surgeryRoutes, path: '/dashboard/surgery-details?id=1' });
    await routesSettled(router);
    expect(await screen.findByText('Apendicectomia')).toBeInTheDocument();
    expect(screen.getByRole('heading', { name: 'Detalhes da Cirurgia' })).toBeInTheDocument();
    expect(await screen.findByText('Kit Tórax')).toBeInTheDocument();
    expect(screen.getByText(/Concluída sem atraso|Concluída com atraso/)).toBeInTheDocument();
  });

  it('without an id keeps the spinner and asks nothing', async () => {
    const { router, container } = renderPage(null, { routes: surgeryRoutes, path: '/dashboard/surgery-details' });
    await routesSettled(router);
    await waitFor(() => expect(container.querySelector('[data-surgery-spinner]')).not.toBeNull());
    expect(pageServer().requestsFor('Surgery')).toHaveLength(0);
  });
});
