import { fireEvent, screen, waitFor } from '@testing-library/react';
import type { ReactNode } from 'react';
import { beforeAll, describe, expect, it } from 'vitest';
import { renderPage, routesSettled, setUpPageServer, signedInAt } from '@web/testing';
import { homeRoutes } from '../routes';

setUpPageServer();

// The back arrows lead to screens that load lazily; load them once here, so a cold import on a busy
// machine does not outlast the wait for the new location.
beforeAll(async () => {
  await Promise.all([import('./HomePage'), import('./selectViews')]);
}, 60_000);

const shownCards = () => [...document.querySelectorAll('[data-card]')].map((card) => card.getAttribute('data-card'));

async function open(
  path: string,
  options: { modules?: { name: string; path: string }[]; state?: unknown; from?: string } = {},
) {
  const elsewhere = (name: string): ReactNode => <p data-elsewhere={name}>{name}</p>;
  const entries = options.from ? [options.from, path] : [path];
  const view = renderPage(null, {
    authUser: signedInAt('INSPECTION', { modules: options.modules }),
    routes: [...homeRoutes, { path: '*', element: elsewhere('outra') }],
    path,
    state: options.state,
  });
  await routesSettled(view.router);
  if (entries.length > 1) {
    await view.router.navigate(entries[0], { replace: true });
    await view.router.navigate(entries[1], { state: options.state });
    // The screen drawn before the history was set up is gone only once the tree shows the new entry.
    await routesSettled(view.router);
  }
  return view;
}

describe('select views', () => {
  it.each([
    ['/home/register-select-view', 'O que deseja cadastrar?', ['/register/kit', '/register/item']],
    ['/home/stock-select-view', 'O que deseja visualizar?', ['/stock-list/kits', '/stock-list/items']],
    ['/home/stock-output-select-view', 'O que deseja visualizar?', ['/stock-scheduled-output', '/stock-single-output']],
    ['/home/schedule-select-view', 'O que deseja agendar?', ['/surgery/creation', '/surgery/unit-creation']],
  ])('%s offers its cards under its heading', async (path, heading, cards) => {
    const { router } = await open(path);
    expect(screen.getByRole('heading', { name: heading })).toBeInTheDocument();
    expect(shownCards()).toEqual(cards);
    fireEvent.click(document.querySelector(`[data-card="${cards[1]}"]`)!);
    await waitFor(() => expect(router.state.location.pathname).toBe(cards[1]));
  });

  it.each([
    [[{ name: 'Leve', path: '/inspection-light' }], ['/inspection-light']],
    [
      [
        { name: 'Inspeções', path: '/inspection-full' },
        { name: 'Lote', path: '/inspection-batch/step' },
      ],
      ['/inspection-full'],
    ],
    [[], []],
  ])('the inspection view shows only the cards the modules allow (%j)', async (modules, cards) => {
    await open('/home/inspection-select-view', { modules });
    expect(screen.getByRole('heading', { name: 'Qual inspeção deseja realizar?' })).toBeInTheDocument();
    expect(shownCards()).toEqual(cards);
    expect(screen.getByRole('button', { name: 'Sair' })).toBeInTheDocument();
  });

  it.each([
    ['/home/schedule-select-view', '/surgery/schedule'],
    ['/home/schedule-select-view-home', '/home'],
    ['/home/stock-output-select-view', '/home'],
  ])('the back arrow of %s opens %s', async (path, target) => {
    const { router } = await open(path, { from: '/elsewhere' });
    fireEvent.click(screen.getByRole('button', { name: 'Voltar' }));
    // The target's screen loads its code first, which a loaded machine takes its time over.
    await waitFor(() => expect(router.state.location.pathname).toBe(target), { timeout: 10_000 });
  });

  it('the register view steps back in history and leave goes home', async () => {
    const { router } = await open('/home/register-select-view', { from: '/elsewhere' });
    await waitFor(() => expect(router.state.location.pathname).toBe('/home/register-select-view'));
    fireEvent.click(screen.getByRole('button', { name: 'Voltar' }));
    await waitFor(() => expect(router.state.location.pathname).toBe('/elsewhere'));
    await router.navigate('/home/register-select-view');
    fireEvent.click(await screen.findByRole('button', { name: 'Sair' }));
    await waitFor(() => expect(router.state.location.pathname).toBe('/home'));
  });

  it('the container view leads on with the surgery and its entity count', async () => {
    const { router } = await open('/home/stock-output-container-select-view', {
      state: { surgeryId: 7, entityCount: 3 },
    });
    expect(screen.getByText('Materiais com Container')).toBeInTheDocument();
    expect(shownCards()).toEqual(['/stock-output-container-steps/7/3', '/stock-scheduled-output-steps/7/3']);
    fireEvent.click(screen.getByText('Materiais sem Container'));
    await waitFor(() => expect(router.state.location.pathname).toBe('/stock-scheduled-output-steps/7/3'));
  });

  it('the container view without its state offers nothing to open', async () => {
    await open('/home/stock-output-container-select-view');
    expect(screen.getByRole('heading', { name: 'O que você quer fazer?' })).toBeInTheDocument();
    expect(shownCards()).toEqual([]);
  });
});
