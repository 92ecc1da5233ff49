// Renders home screens inside the page's real providers against the real test GraphQL server on
// loopback; the host bridge is faked at its edge and names that server in the kiosk settings.
import { ChakraProvider } from '@chakra-ui/react';
import { QueryClient, QueryClientProvider } from '@tanstack/react-query';
import { configure, render } from '@testing-library/react';
import { AUTH_USER_KEY, initTranslation, SessionProvider, system, type AuthUser } from '@web/foundation';
import type { ReactNode } from 'react';
import { createMemoryRouter, RouterProvider, type RouteObject } from 'react-router';
import { afterAll, afterEach, beforeAll } from 'vitest';
import { startTestServer } from '../../../tests/server/server.mjs';
import type { TestServer } from '../../../tests/server/server.d.mts';

initTranslation({ language: 'pt' });
// Real sockets on a busy machine: give answers longer than the library's one second.
configure({ asyncUtilTimeout: 5000 });

globalThis.ResizeObserver ??= class {
  observe() {}
  unobserve() {}
  disconnect() {}
} as unknown as typeof ResizeObserver;
window.scrollTo = (() => undefined) as typeof window.scrollTo;

let server: TestServer | undefined;

/** One server per test file, its records seeded afresh before each test. */
export function useTestServer(): () => TestServer {
  beforeAll(async () => {
    server = (await startTestServer()) as TestServer;
  });
  afterEach(() => {
    server?.reset();
    delete window.__quarnBridge;
  });
  afterAll(async () => {
    await server?.close();
  });
  return () => server!;
}

export function signedInAt(code: string | null, modules = [{ name: 'Início', path: '/home' }]): AuthUser {
  return {
    accessToken: 'token-of-test',
    user: {
      id: 1,
      name: 'Operador de Teste',
      photo: null,
      currentLocation:
        code === null
          ? null
          : ({
              id: 1,
              code,
              name: 'Local',
              department: { id: 1, name: 'CME' },
              profile: { alwaysConnected: true, modules },
            } as never),
    },
  } as AuthUser;
}

export interface RenderOptions {
  authUser?: AuthUser;
  path?: string;
  routes?: RouteObject[];
  state?: unknown;
}

export function renderHome(element: ReactNode, options: RenderOptions = {}) {
  const url = server!.url;
  window.__quarnBridge = {
    invoke: async (cmd: string) => {
      if (cmd === 'read_quarn_config') return { serverAddress: url, name: 'Quiosque de teste' };
      throw `Command ${cmd} not found`;
    },
  };
  localStorage.clear();
  sessionStorage.clear();
  sessionStorage.setItem(AUTH_USER_KEY, JSON.stringify(options.authUser ?? signedInAt('INSPECTION')));
  const queryClient = new QueryClient({ defaultOptions: { queries: { retry: false } } });
  const router = createMemoryRouter(options.routes ?? [{ path: '*', element }], {
    initialEntries: [
      {
        pathname: (options.path ?? '/').split('?')[0],
        search: (options.path ?? '').includes('?') ? `?${(options.path ?? '').split('?')[1]}` : '',
        state: options.state,
      },
    ],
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
  return { ...view, router, queryClient, server: server! };
}
