import { fireEvent, screen, waitFor } from '@testing-library/react';
import { describe, expect, it } from 'vitest';
import { hasTranslation, serverQueryKey, setScreenPreloader } from '@web/foundation';
import { DashboardDocument } from '../api/dashboard';
import { HomeScreen } from '../components/HomeScreen';
import { renderPage, signedInAt, setUpPageServer } from '@web/testing';
import { HomePage } from './HomePage';
import { homeScreenOf } from './homeScreens';

setUpPageServer();

const surgery = ['Centro Cirúrgico', 'Sala de Cirurgia'];
const process = ['Em Limpeza', 'Em Autoclave'];
const cleaningCards = [
  '/home/register-select-view',
  '/home/inspection-select-view',
  '/home/stock-select-view',
  '/surgery/schedule',
];

type Row = [code: string, cards: { other: string[]; vestra: string[] }, counters: string[] | null];
const same = (cards: string[]) => ({ other: cards, vestra: cards });

// The cards shown, top to bottom, and the counter pair (left, right) of each location.
const table: Row[] = [
  ['ADMINISTRATIVE', same(cleaningCards), surgery],
  ['CLEANING', same(cleaningCards), surgery],
  ['DEMONSTRATION', same(cleaningCards), surgery],
  [
    'EQUIPMENT',
    {
      other: ['/equipment/register', '/equipment', '/equipment/link-select-view', '/equipment/history'],
      vestra: ['/equipment', '/equipment/link-select-view', '/equipment/history', '/inspection-qrcode'],
    },
    process,
  ],
  [
    'INSPECTION',
    {
      other: ['/home/inspection-select-view', '/home/stock-select-view', '/surgery/schedule'],
      vestra: ['/inspection-full', '/inspection-qrcode', '/inspection-batch', '/stock-view'],
    },
    ['Sala de Cirurgia', 'Em Limpeza'],
  ],
  [
    'PURGE_CME',
    {
      other: ['/purge-cme', '/inspection-light', '/home/stock-select-view', '/surgery/schedule'],
      vestra: ['/purge-cme', '/inspection-light', '/stock-view'],
    },
    surgery,
  ],
  ['SCHEDULING', same(['/home/schedule-select-view-home', '/surgery/schedule']), null],
  [
    'STOCK',
    same(['/home/stock-select-view', '/stock-input', '/surgery/schedule', '/home/stock-output-select-view']),
    process,
  ],
  ['SURGERY_CENTER', same(['/surgery-center', '/surgery/schedule']), ['No Arsenal', 'Em Saída']],
  [
    'SURGERY_ROOM',
    { other: ['/surgery-room', '/surgery/schedule'], vestra: ['/surgery-room', '/surgery/schedule', '/stock-view'] },
    ['Em Saída', 'Em Transporte'],
  ],
  ['TABLET', same(['/home/stock-select-view', '/surgery/schedule', '/stock-view']), process],
];

const cases = table.flatMap(([code, cards, counters]) =>
  (['DAVRO', 'HOSPITAL', 'VESTRA'] as const).map((client) => ({
    code,
    client,
    cards: client === 'VESTRA' ? cards.vestra : cards.other,
    counters,
  })),
);

const shownCards = () => [...document.querySelectorAll('[data-card]')].map((card) => card.getAttribute('data-card'));
const shownCounters = () =>
  [...document.querySelectorAll('[data-counter-tile]')].map((tile) => tile.getAttribute('data-counter-tile'));

describe('home screen by location and client variant', () => {
  it.each(cases)('$code for $client', ({ code, client, cards, counters }) => {
    const description = homeScreenOf(code, client === 'VESTRA')!;
    renderPage(<HomeScreen description={description} />, { authUser: signedInAt(code) });
    expect(shownCards()).toEqual(cards);
    expect(shownCounters()).toEqual(counters ?? []);
    expect(screen.queryByText('Caixas Cirúrgicas a Caminho') !== null).toBe(counters !== null);
    expect(document.querySelector('[data-vendor-logo]') !== null).toBe(code === 'DEMONSTRATION');
    for (const entry of description.cards) {
      expect(hasTranslation(entry.label), entry.label).toBe(true);
      expect(hasTranslation(entry.description), entry.description).toBe(true);
    }
  });

  it('once drawn, warms the screens its cards, its menus and its counters lead to', async () => {
    const warmed: string[] = [];
    setScreenPreloader((path) => {
      warmed.push(path);
    });
    const modules = ['/home', '/inspection-full', '/equipment', '/surgery'].map((path) => ({ name: path, path }));
    renderPage(<HomeScreen description={homeScreenOf('ADMINISTRATIVE', false)!} />, {
      authUser: signedInAt('ADMINISTRATIVE', { modules }),
    });
    const onward = ['/home/inspection-select-view', '/inspection-full', '/stock-list/kits', '/register/kit'];
    // The side menu's screens the profile opens come too, once each, and none it does not open.
    const menu = ['/equipment', '/equipment/register', '/equipment/history', '/configuration'];
    await waitFor(() => expect(warmed).toEqual(expect.arrayContaining([...onward, '/dashboard', ...menu])));
    expect(new Set(warmed).size).toBe(warmed.length);
    // One tap away before two: the counters' dashboard before a menu card's screens.
    expect(warmed.indexOf('/dashboard')).toBeLessThan(warmed.indexOf('/inspection-full'));
    expect(warmed).not.toContain('/stock-input');
    expect(warmed).not.toContain('/purge-cme');
  });

  it('once drawn, asks ahead for the answer of the dashboard its counters lead to, once', async () => {
    setScreenPreloader(() => undefined);
    const { queryClient, server } = renderPage(<HomeScreen description={homeScreenOf('ADMINISTRATIVE', false)!} />, {
      authUser: signedInAt('ADMINISTRATIVE'),
    });
    await waitFor(() => expect(queryClient.getQueryData(serverQueryKey(DashboardDocument, undefined))).toBeDefined());
    expect(server.requestsFor('Dashboard')).toHaveLength(1);
  });

  it('the card texts follow their keys, the equipment register card its own description', () => {
    renderPage(<HomeScreen description={homeScreenOf('EQUIPMENT', false)!} />, { authUser: signedInAt('EQUIPMENT') });
    expect(screen.getByText('Adicione novos equipamentos')).toBeInTheDocument();
    expect(screen.getByText('Equipamentos')).toBeInTheDocument();
    expect(screen.getByText('Confira todos os equipamentos cadastrados')).toBeInTheDocument();
  });

  it('shows the question and the screen of the signed-in location', async () => {
    const { router } = renderPage(<HomePage />, {
      authUser: signedInAt('SCHEDULING'),
      routes: [
        { path: '/home', element: <HomePage /> },
        { path: '*', element: <p>outro</p> },
      ],
      path: '/home',
    });
    expect(screen.getByText('O que você quer fazer?')).toBeInTheDocument();
    expect(document.querySelector('[data-home-screen="SchedulingHome"]')).not.toBeNull();
    fireEvent.click(screen.getByText('Nova Cirurgia'));
    await waitFor(() => expect(router.state.location.pathname).toBe('/home/schedule-select-view-home'));
  });

  it('an unknown code keeps the tag and the question only; no location leaves the page empty', () => {
    const { unmount } = renderPage(<HomePage />, { authUser: signedInAt('NOWHERE') });
    expect(screen.getByText('O que você quer fazer?')).toBeInTheDocument();
    expect(document.querySelector('[data-kiosk-name-tag]')).not.toBeNull();
    expect(document.querySelector('[data-home-screen]')).toBeNull();
    unmount();
    renderPage(<HomePage />, { authUser: signedInAt(null) });
    expect(screen.queryByText('O que você quer fazer?')).toBeNull();
    expect(document.querySelector('[data-kiosk-name-tag]')).toBeNull();
  });
});
