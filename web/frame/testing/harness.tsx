// Renders frame pieces inside the page's real providers, with the host bridge and the server
// faked at their edges: `window.__quarnBridge` and `fetch`.
import { ChakraProvider } from '@chakra-ui/react';
import { notifyManager, QueryClient, QueryClientProvider } from '@tanstack/react-query';
import { cleanup, render } from '@testing-library/react';
import { AUTH_USER_KEY, initTranslation, SessionProvider, system, type AuthUser } from '@web/foundation';
import type { ReactNode } from 'react';
import { createMemoryRouter, RouterProvider, type RouteObject } from 'react-router';
import { afterEach, vi } from 'vitest';
import { createFakeServer } from './fakeServer';

initTranslation({ language: 'pt' });
// The cache hands results to the screen through zero-delay timers, which a fake-timer advance
// can leave behind; deliver them at once instead.
notifyManager.setScheduler((callback) => callback());

// jsdom has no layout observers; the toolkit's popovers only need them to exist.
globalThis.ResizeObserver ??= class {
  observe() {}
  unobserve() {}
  disconnect() {}
} as unknown as typeof ResizeObserver;

// jsdom only reports that it cannot scroll.
window.scrollTo = (() => undefined) as typeof window.scrollTo;

// Vitest runs without globals, so the testing library cannot register its own clean-up.
afterEach(() => {
  cleanup();
  vi.unstubAllGlobals();
  delete window.__quarnBridge;
});

export type BridgeHandler = (args: Record<string, unknown>) => unknown;

export function installBridge(handlers: Record<string, BridgeHandler> = {}) {
  const invoke = vi.fn(async (cmd: string, args: Record<string, unknown> = {}) => {
    const handler = handlers[cmd];
    if (handler) return handler(args);
    if (cmd === 'read_quarn_config') return { serverAddress: 'http://server.test', name: 'Quiosque de teste' };
    throw `Command ${cmd} not found`;
  });
  window.__quarnBridge = { invoke };
  return {
    invoke,
    handlers,
    callsOf: (cmd: string) => invoke.mock.calls.filter(([name]) => name === cmd),
  };
}

export function authUserFixture(
  location: Record<string, unknown> | null = {},
  user: Record<string, unknown> = {},
): AuthUser {
  return {
    accessToken: 'token-of-test',
    user: {
      id: 1,
      name: 'Maria da Silva Souza',
      photo: null,
      currentLocation:
        location === null
          ? null
          : ({
              id: 1,
              code: 'INSPECTION',
              name: 'Inspeção',
              department: { id: 1, name: 'CME' },
              profile: { alwaysConnected: true, modules: [{ name: 'Início', path: '/home' }] },
              ...location,
            } as never),
      ...user,
    },
  };
}

export interface FrameOptions {
  authUser?: AuthUser | null;
  path?: string;
  routes?: RouteObject[];
  configs?: Record<string, unknown>;
  /** Records the server holds before the first request. */
  data?: Record<string, unknown>;
}

export async function renderFrame(element: ReactNode, options: FrameOptions = {}) {
  const server = await createFakeServer();
  if (options.configs) server.data.configs = options.configs;
  Object.assign(server.data, options.data);
  vi.stubGlobal('fetch', server.fetch);
  // The session writes the combined settings back to the local store; start every test without them.
  localStorage.clear();
  sessionStorage.clear();
  if (options.authUser !== null)
    sessionStorage.setItem(AUTH_USER_KEY, JSON.stringify(options.authUser ?? authUserFixture()));
  const queryClient = new QueryClient({ defaultOptions: { queries: { retry: false } } });
  const router = createMemoryRouter(options.routes ?? [{ path: '*', element }], {
    initialEntries: [options.path ?? '/'],
  });
  const view = render(
    <QueryClientProvider client={queryClient}>
      <ChakraProvider value={system}>
        <SessionProvider>
          <RouterProvider router={router} />
        </SessionProvider>
      </ChakraProvider>
    </QueryClientProvider>,
  );
  return { ...view, server, router, queryClient };
}
