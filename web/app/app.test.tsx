// The app's route table on the frame's real layouts, loaded afresh for the values read at load.
import { render, screen, waitFor } from '@testing-library/react';
import { useRef } from 'react';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { loadPage } from '@web/testing';
import { DevelopmentWrapper } from './providers';

afterEach(() => vi.restoreAllMocks());

const signedIn = { authUser: { accessToken: 't', user: { id: 1, name: 'Ana' } } };

function Boom(): never {
  throw new Error('falha da tela');
}

async function routerAt(path: string, stores: Parameters<typeof loadPage>[0] = {}) {
  vi.spyOn(console, 'error').mockImplementation(() => {});
  const page = await loadPage(stores);
  // The same module instance as the freshly loaded page, or the router context would not match.
  const { createMemoryRouter } = await import('react-router');
  page.initTranslation({ language: 'pt', resources: {} });
  const { appRoutes } = await import('./routes');
  const { AppProviders, createQueryClient } = await import('./providers');
  const routes = appRoutes({
    homeRoutes: [
      { path: 'home', element: <p>início</p> },
      { path: 'broken', element: <Boom /> },
    ],
    signInRoutes: [{ path: '/login', element: <p>entrar</p> }],
  });
  const router = createMemoryRouter(routes, { initialEntries: ['/start', path], initialIndex: 1 });
  render(<AppProviders queryClient={createQueryClient()} router={router as never} />);
  return { router, page };
}

describe('router branches', () => {
  it.each([
    ['/', {}, '/login', 'entrar'],
    ['/home', {}, '/login', 'entrar'],
    ['/home', signedIn, '/home', 'início'],
  ])('%s with session %o ends at %s', async (path, session, expected, text) => {
    const { router } = await routerAt(path, { session });
    await screen.findByText(text);
    expect(router.state.location.pathname).toBe(expected);
    // The redirect replaces the entry: one step back is the entry before it.
    if (expected !== path) expect(router.state.historyAction).toBe('REPLACE');
  });

  it('the root signed in shows the signed-in frame with nothing below its header', async () => {
    await routerAt('/', { session: signedIn });
    await waitFor(() => expect(document.querySelector('[data-layout="app"] > header')).toBeInTheDocument());
    expect(document.querySelector('[data-layout="app"]')?.children).toHaveLength(1);
  });

  it.each([{}, signedIn])(
    'a path no table names shows the not-found page in the public layout (session %o)',
    async (session) => {
      await routerAt('/no/such/path', { session });
      await waitFor(() =>
        expect(document.querySelector('[data-layout="public"] [data-page="not-found"]')).toBeInTheDocument(),
      );
    },
  );

  it.each([
    ['development', true],
    ['production', false],
    [undefined, false],
  ])('a screen that throws shows the error page; its detail only in %s: %s', async (environment, detail) => {
    vi.spyOn(console, 'error').mockImplementation(() => {});
    vi.spyOn(console, 'warn').mockImplementation(() => {});
    await routerAt('/broken', {
      session: signedIn,
      local: { quarn_config: environment ? { tauriEnvironment: environment } : {} },
    });
    await waitFor(() => expect(document.querySelector('[data-page="route-error"]')).toBeInTheDocument());
    expect(screen.queryByText(/falha da tela/) !== null).toBe(detail);
  });
});

describe('strict development wrapper', () => {
  it.each([
    [undefined, true],
    ['development', true],
    ['production', false],
  ])('with tauriEnvironment %o it is present: %s', async (environment, strict) => {
    let renders = 0;
    function Counter() {
      const ref = useRef(0);
      ref.current += 1;
      renders += 1;
      return null;
    }
    render(
      <DevelopmentWrapper environment={environment}>
        <Counter />
      </DevelopmentWrapper>,
    );
    // Strict mode renders every component twice in development builds.
    expect(renders).toBe(strict ? 2 : 1);
  });
});
