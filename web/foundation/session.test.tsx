import { act, render, renderHook, screen, waitFor } from '@testing-library/react';
import { QueryClient, QueryClientProvider } from '@tanstack/react-query';
import { useEffect, useState } from 'react';
import { afterEach, describe, expect, it, vi } from 'vitest';
import type { KioskSettings } from './native';
import { installBridge, loadPage, removeBridge, setUpPageServer } from '@web/testing';

const server = setUpPageServer({ sockets: true });
afterEach(() => {
  vi.useRealTimers();
  removeBridge();
  vi.restoreAllMocks();
});

type Page = Awaited<ReturnType<typeof loadPage>>;

function authUser(profile: Record<string, unknown> | null = { alwaysConnected: false, modules: [] }) {
  return {
    accessToken: 'tok-9',
    user: {
      id: 1,
      name: 'Ana',
      currentLocation: profile === null ? null : { id: 1, code: 'STOCK', name: 'Arsenal', profile },
    },
  };
}

/** Mounts the provider on a page loaded with the given stores; the probe shows the combined settings. */
async function mount(options: {
  local?: Record<string, unknown>;
  session?: Record<string, unknown>;
  native?: Record<string, unknown> | null;
}) {
  const page: Page = await loadPage({
    local: { quarn_config: { serverAddress: server().url, name: 'K1', ...(options.local ?? {}) } },
    session: options.session,
  });
  installBridge({
    read_quarn_config: () => {
      if (options.native === null) throw 'No such file';
      return options.native ?? {};
    },
  });
  const replaced: string[] = [];
  page.pageLocation.replace = (path: string) => replaced.push(path);
  const client = new QueryClient({ defaultOptions: { queries: { retry: false } } });
  let session: ReturnType<Page['useSessionContext']> | undefined;
  function Probe() {
    session = page.useSessionContext();
    const config = session.quarnConfig;
    // Shown from an effect: passive effects of a commit run together, children first, so once the text
    // shows a value the provider's effects for it (write-back, idle countdown start) have run too.
    const [shown, setShown] = useState<KioskSettings | null>(null);
    useEffect(() => setShown(config ?? null), [config]);
    return <div data-testid="config">{JSON.stringify(shown)}</div>;
  }
  const view = render(
    <QueryClientProvider client={client}>
      <page.SessionProvider>
        <Probe />
      </page.SessionProvider>
    </QueryClientProvider>,
  );
  const combined = async () => {
    await waitFor(() => expect(screen.getByTestId('config').textContent).not.toBe('null'));
    return JSON.parse(screen.getByTestId('config').textContent ?? 'null');
  };
  return { page, client, view, replaced, combined, session: () => session! };
}

describe('useSessionContext', () => {
  it('fails at once outside the provider', async () => {
    const page = await loadPage();
    vi.spyOn(console, 'error').mockImplementation(() => {});
    expect(() => renderHook(() => page.useSessionContext())).toThrow(
      'useSessionContext must be used within a SessionProvider',
    );
  });
});

describe('combined settings and write-back', () => {
  it.each([
    {
      name: 'native over local over server',
      native: { c: 'native', locationId: 4 },
      expected: () => ({
        serverAddress: server().url,
        name: 'K1',
        a: 'server',
        b: 'local',
        c: 'native',
        keep: 'x',
        locationId: 4,
      }),
      stored: { keep: 'x', a: 'server', b: 'local', c: 'native', locationId: 4 },
    },
    {
      name: 'an unreadable native file leaves the server settings alone, laid over the stored keys',
      native: null,
      expected: () => ({ a: 'server', b: 'server', c: 'server' }),
      stored: { keep: 'x', a: 'server', b: 'server', c: 'server' },
    },
  ])('$name', async ({ native, expected, stored }) => {
    vi.spyOn(console, 'error').mockImplementation(() => {});
    server().data.configs = { a: 'server', b: 'server', c: 'server' };
    const { combined } = await mount({
      local: { b: 'local', c: 'local', keep: 'x' },
      session: { authUser: authUser() },
      native,
    });
    expect(await combined()).toEqual(expected());
    await waitFor(() =>
      expect(JSON.parse(localStorage.getItem('quarn_config')!)).toEqual({
        serverAddress: server().url,
        name: 'K1',
        ...stored,
      }),
    );
  });

  it.each([
    ['an empty object', {}],
    ['null', null],
  ])('a Configs value of %s is combined too, so sign-in does not wait forever', async (_, configs) => {
    server().data.configs = configs;
    const { combined } = await mount({ session: { authUser: authUser() }, native: { locationId: 2 } });
    expect(await combined()).toEqual({ serverAddress: server().url, name: 'K1', locationId: 2 });
  });

  it('signed out, nothing is fetched; setAuthUser stores the result and Configs goes out with its token', async () => {
    const { session, combined } = await mount({});
    await new Promise((resolve) => setTimeout(resolve, 100));
    expect(server().requests).toHaveLength(0);
    expect(session().authUser).toBeUndefined();
    act(() => session().setAuthUser(authUser()));
    expect(JSON.parse(sessionStorage.getItem('authUser')!).accessToken).toBe('tok-9');
    await combined();
    expect(server().requestsFor('Configs')[0].headers.authorization).toBe('Bearer tok-9');
    expect(session().currentLocation?.code).toBe('STOCK');
    expect(session().currentProfile?.alwaysConnected).toBe(false);
  });

  it('a failing Configs leaves the settings pending and writes nothing back', async () => {
    server().inject({ operationName: 'Configs', times: Infinity, error: { message: 'down', code: 'DOWN' } });
    const { session } = await mount({ local: { keep: 'x' }, session: { authUser: authUser() } });
    await waitFor(() => expect(server().requestsFor('Configs')).toHaveLength(1));
    await new Promise((resolve) => setTimeout(resolve, 100));
    expect(session().quarnConfig).toBeUndefined();
    expect(JSON.parse(localStorage.getItem('quarn_config')!)).toEqual({
      serverAddress: server().url,
      name: 'K1',
      keep: 'x',
    });
  });

  it('logout drops the sign-in result and reloads at /login', async () => {
    const { session, replaced } = await mount({ session: { authUser: authUser() } });
    session().logout();
    expect(sessionStorage.getItem('authUser')).toBeNull();
    expect(replaced).toEqual(['/login']);
  });
});

describe('idle sign-out', () => {
  const MINUTE = 60_000;

  async function signedInWith(configs: Record<string, unknown>, profile?: Record<string, unknown> | null) {
    vi.useFakeTimers({
      shouldAdvanceTime: true,
      toFake: ['setTimeout', 'clearTimeout', 'setInterval', 'clearInterval', 'Date'],
    });
    server().data.configs = configs;
    const mounted = await mount({ session: { authUser: authUser(profile) } });
    await mounted.combined();
    return mounted;
  }

  it.each([
    ['unset', {}, 10],
    ['0', { inactivityMinutes: 0 }, 10],
    ['5', { inactivityMinutes: 5 }, 5],
    ['the text "5"', { inactivityMinutes: '5' }, 5],
    ['negative', { inactivityMinutes: -3 }, 10],
    ['0.0001: the floor of 1', { inactivityMinutes: 0.0001 }, 1],
  ])('inactivityMinutes %s signs out after %#', async (_, configs, minutes) => {
    const { replaced } = await signedInWith(configs);
    act(() => vi.advanceTimersByTime(minutes * MINUTE - 2000));
    expect(replaced).toEqual([]);
    act(() => vi.advanceTimersByTime(3000));
    expect(replaced).toEqual(['/login']);
    expect(sessionStorage.getItem('authUser')).toBeNull();
  });

  it('activity restarts the countdown', async () => {
    const { replaced } = await signedInWith({ inactivityMinutes: 5 });
    act(() => vi.advanceTimersByTime(4 * MINUTE));
    act(() => {
      document.dispatchEvent(new KeyboardEvent('keydown', { bubbles: true }));
    });
    act(() => vi.advanceTimersByTime(4 * MINUTE));
    expect(replaced).toEqual([]);
    act(() => vi.advanceTimersByTime(MINUTE + 1000));
    expect(replaced).toEqual(['/login']);
  });

  it('a new Configs value restarts the countdown from the full period', async () => {
    const { replaced, client, combined } = await signedInWith({ inactivityMinutes: 5 });
    act(() => vi.advanceTimersByTime(4 * MINUTE));
    server().data.configs = { inactivityMinutes: 5, quarnType: 'LITE' };
    await act(() => client.refetchQueries());
    await waitFor(async () => expect((await combined()).quarnType).toBe('LITE'));
    act(() => vi.advanceTimersByTime(4 * MINUTE));
    expect(replaced).toEqual([]);
    act(() => vi.advanceTimersByTime(MINUTE + 1000));
    expect(replaced).toEqual(['/login']);
  });

  it.each([
    ['an always-connected profile', { alwaysConnected: true, modules: [] }, false],
    ['a location without a profile', null, true],
  ])('%s', async (_, profile, signsOut) => {
    const { replaced } = await signedInWith({ inactivityMinutes: 1 }, profile);
    act(() => vi.advanceTimersByTime(24 * 60 * MINUTE));
    expect(replaced).toEqual(signsOut ? ['/login'] : []);
  });

  it('a huge period is clamped below the browser timer limit instead of firing at once', async () => {
    const { replaced } = await signedInWith({ inactivityMinutes: 1e9 });
    act(() => vi.advanceTimersByTime(35_790 * MINUTE));
    expect(replaced).toEqual([]);
    act(() => vi.advanceTimersByTime(2 * MINUTE));
    expect(replaced).toEqual(['/login']);
  });
});
