import { act, fireEvent, screen, within } from '@testing-library/react';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { installBridge, renderPage, signedInAt, setUpPageServer } from '@web/testing';
import { NotificationBell } from './NotificationBell';
import { splitLastBadge, splitTemplate } from './notificationText';

setUpPageServer();

const flush = () => act(() => vi.advanceTimersByTimeAsync(0));
// A reply reaches the screen through a few zero-delay hops of the query cache; let them run.
async function advance(ms: number) {
  await act(() => vi.advanceTimersByTimeAsync(ms));
  for (let hop = 0; hop < 3; hop += 1) await flush();
}

let nextId = 1;
function notification(overrides: Record<string, unknown> = {}) {
  const id = nextId++;
  return {
    id,
    location: 'INSPECTION',
    title: `Aviso ${id}`,
    createdAt: `2026-01-05T10:${String(id).padStart(2, '0')}:00`,
    read: false,
    entityHistory: {
      id: 100 + id,
      kit: { id: 7, name: 'KIT CARDIO', status: { variant: 'SUCCESS' } },
      item: null,
      historyType: {
        id: 1,
        code: 'LOCATION_CHANGE',
        color: null,
        description: '{name} foi para {location}',
        name: 'Troca',
      },
      newData: { location: { name: 'Arsenal' } },
      entityType: 'Kit',
      createdAt: '2026-01-05T10:00:00',
    },
    ...overrides,
  };
}

async function showBell(list: object[], configs?: Record<string, unknown>, authUser = signedInAt()) {
  installBridge();
  const frame = await renderPage(<NotificationBell />, { configs, authUser, data: { notifications: list } });
  await advance(0);
  return frame;
}

const toast = () => screen.queryByRole('status');
const dot = () => document.querySelector('[data-unread-dot]');

beforeEach(() => {
  vi.useFakeTimers({ toFake: ['setTimeout', 'clearTimeout', 'setInterval', 'clearInterval', 'Date'] });
  vi.setSystemTime(new Date(2026, 0, 5, 11, 0, 0));
  nextId = 1;
});
afterEach(() => vi.useRealTimers());

describe('polling', () => {
  it.each([
    ['30 s', { notificationSecondsInterval: 30 }, 30_000],
    ['unset: 15 s', {}, 15_000],
    ['0: 15 s', { notificationSecondsInterval: 0 }, 15_000],
    ['0.001 s: the floor of 5 s', { notificationSecondsInterval: 0.001 }, 5_000],
    ['3 s: the floor of 5 s', { notificationSecondsInterval: 3 }, 5_000],
  ])('%s', async (_name, configs, period) => {
    const { server } = await showBell([], configs);
    const polls = () => server.requestsFor('Notifications').length;
    expect(polls()).toBe(1);
    await advance(period - 500);
    expect(polls()).toBe(1);
    await advance(500);
    expect(polls()).toBe(2);
    await advance(period);
    expect(polls()).toBe(3);
    expect(server.requestsFor('Notifications')[0].variables).toEqual({
      location: 'INSPECTION',
      source: 'Quiosque de teste',
    });
    expect(server.requestsFor('Notifications').every((request) => request.errors.length === 0)).toBe(true);
  });

  it('asks for the empty location code without a current location', async () => {
    const { server } = await showBell([], {}, signedInAt(null));
    expect(server.requestsFor('Notifications')[0].variables?.location).toBe('');
  });

  it('a failed poll keeps the last list and polling goes on', async () => {
    const { server } = await showBell([notification()]);
    expect(dot()).not.toBeNull();
    server.inject({
      operationName: 'Notifications',
      times: Infinity,
      error: { message: 'Injected failure', code: 'INTERNAL_SERVER_ERROR' },
    });
    await advance(15_000);
    expect(dot()).not.toBeNull();
    server.recover('Notifications');
    server.data.notifications = [];
    await advance(15_000);
    expect(dot()).toBeNull();
  });
});

describe('new-arrival toast', () => {
  it('announces an unread arrival for 5 s', async () => {
    const frame = await showBell([notification({ read: true })]);
    const { server } = frame;
    expect(toast()).toBeNull();
    (server.data.notifications as object[]).unshift(notification());
    await advance(15_000);
    expect(within(toast()!).getByText('Aviso 2')).toBeInTheDocument();
    await advance(4_900);
    expect(toast()).not.toBeNull();
    await advance(100);
    expect(toast()).toBeNull();
  });

  it('announces the first list after the page loads when its first notification is unread', async () => {
    await showBell([notification()]);
    expect(within(toast()!).getByText('Aviso 1')).toBeInTheDocument();
  });

  it('a second arrival within 5 s replaces the first and restarts the 5 s', async () => {
    const { server, queryClient } = await showBell([], { notificationSecondsInterval: 5 });
    (server.data.notifications as object[]).unshift(notification());
    await advance(5_000);
    expect(within(toast()!).getByText('Aviso 1')).toBeInTheDocument();
    (server.data.notifications as object[]).unshift(notification());
    // Polls come no closer than 5 s: the second one is a refresh of the list in between.
    await advance(1_000);
    await act(() => queryClient.refetchQueries());
    expect(within(toast()!).getByText('Aviso 2')).toBeInTheDocument();
    await advance(4_500);
    expect(toast()).not.toBeNull();
    await advance(500);
    expect(toast()).toBeNull();
  });

  it('a refresh that swaps one notification for another announces nothing', async () => {
    const { server } = await showBell([notification({ read: true })]);
    server.data.notifications = [notification()];
    await advance(15_000);
    expect(dot()).not.toBeNull();
    expect(toast()).toBeNull();
  });

  it('of two arrivals in one refresh only the first counts, and only when unread', async () => {
    const { server } = await showBell([]);
    server.data.notifications = [
      notification({ read: true, createdAt: '2026-01-05T10:59:00' }),
      notification({ createdAt: '2026-01-05T10:58:00' }),
    ];
    await advance(15_000);
    expect(toast()).toBeNull();
  });

  it('gives way while the list is open, which dims the whole page, and comes back once it closes', async () => {
    await showBell([notification()]);
    expect(toast()).not.toBeNull();
    fireEvent.click(screen.getByRole('button', { name: 'Notificações' }));
    await flush();
    expect(document.querySelector('[data-notifications-dim]')).not.toBeNull();
    expect(toast()).toBeNull();
    fireEvent.click(screen.getByRole('button', { name: 'Notificações' }));
    await flush();
    expect(document.querySelector('[data-notifications-dim]')).toBeNull();
    expect(toast()).not.toBeNull();
  });

  it('its close button ends it at once', async () => {
    await showBell([notification()]);
    fireEvent.click(within(toast()!).getByRole('button', { name: 'Close' }));
    expect(toast()).toBeNull();
  });
});

describe('the list', () => {
  it('opening marks all read; the list first shows them as they were and the dot goes with the fresh list', async () => {
    const { server } = await showBell([notification(), notification({ read: true })]);
    expect(dot()).not.toBeNull();
    fireEvent.click(screen.getByRole('button', { name: 'Notificações' }));
    await flush();
    const marks = server.requestsFor('MarkAllNotificationsAsRead');
    expect(marks).toHaveLength(1);
    expect(marks[0].variables).toEqual({ location: 'INSPECTION', source: 'Quiosque de teste' });
    expect(marks[0].errors).toEqual([]);
    await flush();
    expect(server.requestsFor('Notifications')).toHaveLength(2);
    expect(dot()).toBeNull();
    expect(screen.getByText('Aviso 1', { selector: '[data-notification] *' })).toBeInTheDocument();
    expect(screen.getByText('Aviso 2', { selector: '[data-notification] *' })).toBeInTheDocument();
  });

  it('an empty list says so', async () => {
    await showBell([]);
    fireEvent.click(screen.getByRole('button', { name: 'Notificações' }));
    await flush();
    expect(screen.getByText('Nenhuma notificação não lida.')).toBeInTheDocument();
  });

  it('shows server templates as text, never as markup, with the first value bold and the last in the chip', async () => {
    const hostile = notification({
      read: true,
      entityHistory: {
        ...notification().entityHistory,
        historyType: {
          id: 2,
          code: 'STATUS_CHANGE',
          description: '<img src=x onerror="alert(1)"> {entity} {name} em {location} agora {status}',
          name: 'x',
        },
        newData: { location: '<b>Arsenal</b>', status: { name: 'Disponível', variant: 'DANGER' } },
      },
    });
    await showBell([hostile]);
    fireEvent.click(screen.getByRole('button', { name: 'Notificações' }));
    await flush();
    const entry = document.querySelector(`[data-notification="${hostile.id}"]`)!;
    expect(entry.querySelector('img')).toBeNull();
    expect(entry.querySelector('b')).toBeNull();
    expect(entry.textContent).toContain('<img src=x onerror="alert(1)"> Kit');
    // Which value is drawn bold is read from the style sheet, in the browser's check of the panel.
    expect(within(entry as HTMLElement).getByText('Disponível')).toBeInTheDocument();
  });

  it('a notification without history entry shows its title and date only', async () => {
    await showBell([notification({ read: true, entityHistory: null, createdAt: '2026-01-05T09:30:00' })]);
    fireEvent.click(screen.getByRole('button', { name: 'Notificações' }));
    await flush();
    const entry = document.querySelector('[data-notification]')!;
    expect(entry.textContent).toBe('Aviso 105/01/2026 - 09:30');
  });
});

describe('template parts', () => {
  it.each([
    [
      'three placeholders',
      '{name} saiu de {from} para {to}',
      { name: 'KIT A', from: { name: 'CME' }, to: 'Arsenal' },
      [
        { type: 'badge', value: 'KIT A' },
        { type: 'text', value: ' saiu de ' },
        { type: 'badge', value: 'CME' },
        { type: 'text', value: ' para ' },
      ],
      'Arsenal',
    ],
    [
      'one placeholder',
      'Estado: {status}',
      { status: { name: 'Limpo' } },
      [{ type: 'text', value: 'Estado: ' }],
      'Limpo',
    ],
    ['no placeholder', 'Nada mudou', {}, [{ type: 'text', value: 'Nada mudou' }], undefined],
    [
      'a missing or empty value',
      '{name} em {place}',
      { name: '' },
      [
        { type: 'badge', value: 'name' },
        { type: 'text', value: ' em ' },
      ],
      'place',
    ],
    ['an object without name', '{a}', { a: { code: 1 } }, [], 'a'],
    [
      'an empty placeholder',
      'x {} y',
      {},
      [
        { type: 'text', value: 'x ' },
        { type: 'text', value: ' y' },
      ],
      '',
    ],
  ])('%s', (_name, template, values, parts, lastBadge) => {
    expect(splitLastBadge(template, values)).toEqual({ parts, ...(lastBadge === undefined ? {} : { lastBadge }) });
  });

  it('keeps every placeholder as a badge before the last is split off', () => {
    expect(splitTemplate('{a}{b}', { a: 1, b: 2 })).toEqual([
      { type: 'badge', value: '1' },
      { type: 'badge', value: '2' },
    ]);
  });
});
