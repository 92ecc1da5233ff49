// Renders a screen the way the page does: the app's providers, the session from a stored sign-in,
// a memory router, the fake bridge and the file's test server.
import { act, render, waitFor } from '@testing-library/react';
import { AppProviders } from '@web/app/providers';
import { AUTH_USER_KEY, type AuthUser } from '@web/foundation';
import { QueryClient } from '@tanstack/react-query';
import { useEffect, type ReactNode } from 'react';
import { createMemoryRouter, Outlet, useLocation, type RouteObject } from 'react-router';
import { expect, vi } from 'vitest';
import { installBridge, installedBridge, type BridgeHandlers } from './bridge';
import { signedInAt } from './fixtures';
import { activeServer, type PageServer } from './server';

export interface PageOptions {
  /** The stored sign-in; `null` signs out. A user at INSPECTION by default. */
  authUser?: AuthUser | null;
  /** The starting address, with its query. */
  path?: string;
  /** The history state of the starting entry. */
  state?: unknown;
  /** The routes; by default the element at every path. */
  routes?: RouteObject[];
  /** Records laid over the server's seed before the first request. */
  data?: Record<string, unknown>;
  /** The server-side kiosk settings. */
  configs?: Record<string, unknown>;
  /** Host commands, when the test has not installed a bridge of its own. */
  bridge?: BridgeHandlers;
  queryClient?: QueryClient;
}

export const testServerAddress = 'http://server.test';

// The location whose screen the rendered tree shows: the router's state moves on before its screen
// has rendered, and that render can come a turn later.
let shownLocation: string | undefined;

function ShownLocation() {
  const { key } = useLocation();
  useEffect(() => {
    shownLocation = key;
  }, [key]);
  return <Outlet />;
}

export function renderPage(element: ReactNode, options: PageOptions = {}) {
  const server = activeServer();
  if (server?.fetch) vi.stubGlobal('fetch', server.fetch);
  if (server && options.configs) server.data.configs = options.configs;
  if (server && options.data) Object.assign(server.data, options.data);

  const bridge = installedBridge() ?? installBridge(options.bridge);
  bridge.handlers.read_quarn_config ??= () => ({
    serverAddress: server?.url ?? testServerAddress,
    name: 'Quiosque de teste',
  });

  // The session writes the combined settings back to the local store; start every test without them.
  localStorage.clear();
  sessionStorage.clear();
  if (options.authUser !== null)
    sessionStorage.setItem(AUTH_USER_KEY, JSON.stringify(options.authUser ?? signedInAt()));

  const queryClient = options.queryClient ?? new QueryClient({ defaultOptions: { queries: { retry: false } } });
  const [pathname, search] = (options.path ?? '/').split('?');
  shownLocation = undefined;
  const router = createMemoryRouter(
    [{ element: <ShownLocation />, children: options.routes ?? [{ path: '*', element }] }],
    {
      initialEntries: [{ pathname, search: search === undefined ? '' : `?${search}`, state: options.state }],
    },
  );
  const view = render(<AppProviders queryClient={queryClient} router={router} />);
  return {
    ...view,
    router,
    queryClient,
    bridge,
    get server(): PageServer {
      if (!server) throw new Error('No test server: call setUpPageServer() at the top of the test file');
      return server;
    },
  };
}

/** Waits until the router has loaded the screens of its location (screens load when first visited). */
export async function routesSettled(router: ReturnType<typeof renderPage>['router']) {
  await waitFor(() => expect(router.state.initialized && router.state.navigation.state === 'idle').toBe(true));
  // The router has its state; wait until the screen has rendered it.
  await act(async () => undefined);
  await waitFor(() => expect(shownLocation).toBe(router.state.location.key));
}

/** Resolves once the screen's code reader listens for keys: a code typed earlier would be lost. */
export async function readerListening() {
  await waitFor(() => expect(document.querySelector('[data-read-panel="listening"]')).not.toBeNull());
}
