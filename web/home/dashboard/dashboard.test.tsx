import { act, fireEvent, screen, waitFor, within } from '@testing-library/react';
import { durationText, i18n } from '@web/foundation';
import { describe, expect, it } from 'vitest';
import { dashboardRoutes } from '../routes';
import { renderPage, routesSettled, setUpPageServer } from '@web/testing';
import { DashboardFormatter } from './DashboardFormatter';
import { surgeryDuration } from './lists';

const getServer = setUpPageServer();

const figure = (name: string) =>
  document.querySelector(`[data-dashboard-card="${name}"] [data-dashboard-figure]`)?.textContent;

async function openDashboard(path = '/dashboard') {
  const view = renderPage(null, { routes: [...dashboardRoutes, { path: '*', element: <p>fora</p> }], path });
  await routesSettled(view.router);
  return view;
}

describe('dashboard cards', () => {
  it('figures from the answer, with the arsenal total only when there is one', () => {
    const cards = (answer: Parameters<typeof DashboardFormatter.formatDashboardCardsData>[0]) =>
      DashboardFormatter.createDashboardCards(
        DashboardFormatter.formatDashboardCardsData(answer, { averageTimeInAutoclave: 90 }),
      );
    const twelve = Array.from({ length: 12 }, (_, id) => ({ id }));
    expect(cards({ availableKitsCount: 7, totalKits: twelve })[1]).toMatchObject({ quantity: 7, total: 12 });
    expect(cards({ availableKitsCount: 7 })[1]).toMatchObject({ quantity: 7, total: 0 });
    expect(cards({})[4].time).toBe(durationText(0));
    expect(cards({ averageSurgeryTimeMinutes: null })[4].time).toBe(durationText(0));
    expect(cards({})[5].time).toBe(durationText(90));
    expect(DashboardFormatter.formatDashboardCardsData({}).averageTimeInAutoclave).toBe(durationText(90));
    expect(DashboardFormatter.createDashboardCards(undefined)).toEqual([]);
    expect(cards({}).map((card) => card.url)).toEqual([
      '/dashboard/surgeries-done',
      '/dashboard/kits-in-stock',
      '/dashboard/kits-in-surgery',
      '/dashboard/kits-in-cleaning',
      undefined,
      undefined,
    ]);
  });

  it('month labels in the interface language, the current year for year 0', () => {
    const rows = DashboardFormatter.chartRows(
      {
        inspectionKitPanoramaByMonth: [
          { year: 2024, month: 1, success: 3, failure: 1 },
          { year: 0, month: 3, success: 2, failure: 0 },
        ],
      },
      new Date(2026, 11, 15),
    );
    expect(rows.map((row) => row.monthWithYear)).toEqual(['JAN/24', 'MAR/26']);
    expect(rows[1]).toMatchObject({ year: 2026, success: 2, failure: 0 });
  });

  it('the page shows the seeded figures and a card opens its list', async () => {
    const { router, queryClient } = await openDashboard();
    expect(screen.getByRole('heading', { name: 'Dashboard' })).toBeInTheDocument();
    await waitFor(() => expect(figure('arsenal')).toBe('3/15'));
    expect(figure('surgeryDone')).toBe('2');
    expect(figure('kitsInSurgery')).toBe('3');
    expect(figure('kitsInCleaning')).toBe('2');
    expect(figure('averageTimeInSurgery')).toBe(durationText(105));
    expect(figure('averageTimeInAutoclave')).toBe('1 hora 30 minutos');
    fireEvent.click(document.querySelector('[data-dashboard-card="averageTimeInSurgery"]')!);
    expect(router.state.location.pathname).toBe('/dashboard');
    // The list is the cards' own answer, just read: it shows at once and asks the server nothing again.
    fireEvent.click(document.querySelector('[data-dashboard-card="kitsInCleaning"]')!);
    await waitFor(() => expect(router.state.location.pathname).toBe('/dashboard/kits-in-cleaning'));
    await routesSettled(router);
    expect(screen.getByText('Kit Alfa')).toBeInTheDocument();
    expect(document.querySelectorAll('[data-kit-row]')).toHaveLength(2);
    expect(queryClient.isFetching()).toBe(0);
    expect(getServer().requestsFor('Dashboard')).toHaveLength(1);
  });

  it('a failed answer shows no cards and no chart, but that the read failed', async () => {
    getServer().inject({ operationName: 'Dashboard', error: { message: 'down', code: 'INTERNAL' } });
    const { queryClient } = await openDashboard();
    const dashboardQuery = () =>
      queryClient
        .getQueryCache()
        .findAll({ predicate: (query) => /query Dashboard\b/.test(String(query.queryKey[0])) })[0];
    await waitFor(() => expect(dashboardQuery()?.state.status).toBe('error'));
    await act(async () => undefined);
    expect(document.querySelectorAll('[data-dashboard-card]')).toHaveLength(0);
    expect(screen.queryByRole('dialog')).toBeNull();
    expect(screen.getByRole('alert')).toHaveTextContent('Erro ao carregar dados');
    expect(document.querySelector('[data-inspection-chart]')).toBeNull();
  });

  it('pressing a legend entry hides its series and dims the entry', async () => {
    await openDashboard();
    await waitFor(() => expect(document.querySelectorAll('.recharts-bar-rectangle').length).toBe(8));
    const legend = document.querySelector('[data-legend="success"]') as HTMLElement;
    fireEvent.click(legend);
    await waitFor(() => expect(document.querySelectorAll('.recharts-bar-rectangle').length).toBe(4));
    expect(legend).toHaveAttribute('aria-pressed', 'false');
    fireEvent.click(legend);
    await waitFor(() => expect(document.querySelectorAll('.recharts-bar-rectangle').length).toBe(8));
  });
});

describe('drill-down lists', () => {
  it('the kit lists keep the kits whose name holds the search, ignoring case', async () => {
    const { router } = await openDashboard('/dashboard/kits-in-stock');
    expect(screen.getByRole('heading', { name: 'Kits no Arsenal' })).toBeInTheDocument();
    await screen.findByText('Caixa Ortopédica');
    expect(document.querySelectorAll('[data-kit-row]')).toHaveLength(15);
    fireEvent.change(screen.getByPlaceholderText('Pesquisar'), { target: { value: 'kit a' } });
    const names = [...document.querySelectorAll('[data-kit-row]')].map(
      (row) => within(row as HTMLElement).getAllByRole('cell')[0].textContent,
    );
    expect(names.map((name) => name?.replace('Cirurgia Geral', ''))).toEqual(['Kit Alfa', 'kit azul', 'Kit Avulso']);
    fireEvent.click(screen.getByText('kit azul'));
    await waitFor(() => expect(router.state.location.search).toBe('?id=2'));
    expect(router.state.location.pathname).toBe('/dashboard/kit-details');
  });

  it('a list of 2,000 kits draws a screenful of rows, and the search finds one far down', async () => {
    const kits = Array.from({ length: 2000 }, (_, index) => ({
      id: index + 1,
      name: `Kit Longo ${index + 1}`,
      status: { id: 1, name: 'Disponível', code: 'AVAILABLE', variant: 'success' },
    }));
    getServer().data.dashboard = { totalKits: kits, availableKitsCount: 2000 };
    await openDashboard('/dashboard/kits-in-stock');
    await screen.findByText('Kit Longo 1');
    const drawn = document.querySelectorAll('[data-kit-row]').length;
    expect(drawn).toBeGreaterThan(0);
    expect(drawn).toBeLessThanOrEqual(40);
    fireEvent.change(screen.getByPlaceholderText('Pesquisar'), { target: { value: 'kit longo 1999' } });
    await screen.findByText('Kit Longo 1999');
    expect(document.querySelectorAll('[data-kit-row]')).toHaveLength(1);
  });

  it('the kits-in-surgery list keeps its Portuguese title in English', async () => {
    await i18n.changeLanguage('en');
    try {
      await openDashboard('/dashboard/kits-in-surgery');
      expect(screen.getByRole('heading', { name: 'Kits na Sala de Cirurgia' })).toBeInTheDocument();
      await screen.findByText('Kit Otorrino');
      expect(document.querySelectorAll('[data-kit-row]')).toHaveLength(3);
    } finally {
      await i18n.changeLanguage('pt');
    }
  });

  it('surgeries done: type, room, duration in whole minutes, kits, and the details link', async () => {
    const { router } = await openDashboard('/dashboard/surgeries-done');
    await screen.findByText('Apendicectomia');
    const row = document.querySelector('[data-surgery-row="1"]') as HTMLElement;
    expect(within(row).getByText('Eletiva')).toBeInTheDocument();
    expect(within(row).getByText('Sala 01')).toBeInTheDocument();
    expect(row.querySelector('[data-duration]')?.textContent).toBe(durationText(105));
    expect(document.querySelector('[data-surgery-row="2"] [data-duration]')?.textContent).toBe('');
    fireEvent.click(within(row).getByRole('button', { name: 'Details' }));
    await waitFor(() => expect(router.state.location.search).toBe('?id=1'));
    expect(router.state.location.pathname).toBe('/dashboard/surgery-details');
  });

  it('a duration needs both ends and drops the seconds', () => {
    expect(surgeryDuration({ startedAt: '2026-12-14T10:00:00', endedAt: '2026-12-14T11:45:50' })).toBe(
      durationText(105),
    );
    expect(surgeryDuration({ startedAt: '2026-12-14T10:00:00', endedAt: null })).toBe('');
  });
});

describe('dashboard kit details', () => {
  it.each([
    '/dashboard/kit-details',
    '/dashboard/kit-details?id=',
    '/dashboard/kit-details?id=abc',
    '/dashboard/kit-details?id=1.5',
  ])('%s shows not-found and asks the server nothing', async (path) => {
    renderPage(null, { routes: dashboardRoutes, path });
    await waitFor(() => expect(document.querySelector('[data-page="not-found"]')).not.toBeNull());
    expect(getServer().requestsFor('KitWithFilteredItems')).toHaveLength(0);
  });

  it('opens the kit with its items, and its history tab', async () => {
    renderPage(null, {
      routes: [...dashboardRoutes, { path: '*', element: <p>fora</p> }],
      path: '/dashboard/kit-details?id=1',
    });
    await waitFor(() => expect(document.querySelectorAll('[data-image-card]')).toHaveLength(12));
    fireEvent.click(screen.getByRole('tab', { name: 'Histórico' }));
    await waitFor(() => expect(document.querySelectorAll('[data-history-row]')).toHaveLength(11));
  });
});
