import { act, screen, waitFor } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { installBridge, renderPage, setUpPageServer } from '@web/testing';
import { standInRoutes } from './standInScreens';

setUpPageServer();

const notFound = 'Ops, página não encontrada!';
const logoLink = () => screen.getAllByRole('img', { name: 'Logo' })[0].closest('a')!;

beforeEach(() => {
  installBridge({
    'plugin:app|version': () => '3.0.138',
    read_quarn_config: () => ({ name: 'Quiosque da CME', serverAddress: 'http://server.test' }),
  });
});
afterEach(() => vi.restoreAllMocks());

describe('the two layouts', () => {
  it('signed out, a signed-in path is replaced by /login', async () => {
    const { router } = await renderPage(null, { authUser: null, path: '/home', routes: standInRoutes() });
    expect(await screen.findByText('sign-in screen')).toBeInTheDocument();
    expect(router.state.location.pathname).toBe('/login');
    expect(router.state.historyAction).toBe('REPLACE');
  });

  it('signed in, the frame has the header and a logo linking home', async () => {
    await renderPage(null, { path: '/home', routes: standInRoutes() });
    expect(await screen.findByText('home screen')).toBeInTheDocument();
    expect(screen.getAllByRole('button', { name: 'Notificações' }).length).toBeGreaterThan(0);
    expect(logoLink()).toHaveAttribute('href', '/home');
    expect(screen.getAllByRole('img', { name: 'Logo' })[0]).toHaveAttribute('src', '/img/logo-horizontal.png');
  });

  it('signed in, each screen opens at its top', async () => {
    const { router } = await renderPage(null, { path: '/home', routes: standInRoutes() });
    expect(await screen.findByText('home screen')).toBeInTheDocument();
    const scrolled = vi.spyOn(window, 'scrollTo');
    await act(() => router.navigate('/home?again'));
    expect(scrolled).toHaveBeenCalledWith({ top: 0, left: 0, behavior: 'instant' });
  });

  it('the sign-in page shows the kiosk name and the version; its sub-pages and first access do not', async () => {
    const { router } = await renderPage(null, { authUser: null, path: '/login', routes: standInRoutes() });
    expect(await screen.findByText('Quiosque da CME')).toBeInTheDocument();
    expect(screen.getByText('3.0.138').parentElement).toHaveTextContent('Versão: 3.0.138');
    expect(logoLink()).toHaveAttribute('href', '/login');
    expect(screen.getByRole('img', { name: 'Logo' })).toHaveAttribute('src', '/img/logo-vertical.png');
    for (const path of ['/login/face-scan', '/first-access']) {
      await act(() => router.navigate(path));
      expect(screen.queryByText('Quiosque da CME')).not.toBeInTheDocument();
      expect(screen.queryByText(/Versão/)).not.toBeInTheDocument();
    }
  });

  it('an unreadable settings file leaves the name empty and still shows the version', async () => {
    const bridge = installBridge({
      'plugin:app|version': () => '3.0.138',
      read_quarn_config: () => Promise.reject('Failed to read config file'),
    });
    const logged = vi.spyOn(console, 'error').mockImplementation(() => undefined);
    await renderPage(null, { authUser: null, path: '/login', routes: standInRoutes() });
    const version = await screen.findByText('3.0.138');
    // The read has failed before the lines are looked at.
    await waitFor(() => expect(logged).toHaveBeenCalledWith('Failed to read config file:', expect.anything()));
    expect(bridge.callsOf('read_quarn_config')).not.toHaveLength(0);
    const versionLine = version.parentElement!;
    expect(versionLine).toHaveTextContent('Versão: 3.0.138');
    expect(versionLine.previousElementSibling).toBeEmptyDOMElement();
    // Nothing else is reported: the sign-in screen stands as it is.
    expect(screen.getByText('sign-in screen')).toBeInTheDocument();
    expect(screen.queryByRole('dialog')).toBeNull();
    expect(screen.queryByText(/config/i)).toBeNull();
  });
});

describe('not-found page', () => {
  it.each([
    ['/no/such/screen', 'signed out', null],
    ['/homes', 'signed out', null],
    ['/login/nothing/here', 'signed out', null],
    ['/no/such/screen', 'signed in', undefined],
    ['/homes', 'signed in', undefined],
  ])('%s shows it in the public layout, %s', async (path, _name, authUser) => {
    await renderPage(null, { authUser, path, routes: standInRoutes() });
    expect(await screen.findByText(notFound)).toBeInTheDocument();
    expect(screen.queryByRole('button', { name: 'Notificações' })).not.toBeInTheDocument();
    expect(screen.getByRole('img', { name: 'Logo' })).toHaveAttribute('src', '/img/logo-vertical.png');
  });

  it('its button leads home, which for a signed-out user ends at /login', async () => {
    const { router } = await renderPage(null, { authUser: null, path: '/nowhere', routes: standInRoutes() });
    await userEvent.click(await screen.findByRole('button', { name: 'Voltar' }));
    expect(await screen.findByText('sign-in screen')).toBeInTheDocument();
    expect(router.state.location.pathname).toBe('/login');
  });
});

describe('route error page', () => {
  it('replaces the layout, logs the failure and shows no detail outside development', async () => {
    const logged = vi.spyOn(console, 'error').mockImplementation(() => undefined);
    const { router } = await renderPage(null, { path: '/home', routes: standInRoutes() });
    await screen.findByText('home screen');
    await act(() => router.navigate('/stock-view'));
    expect(await screen.findByText('Ops, um erro ocorreu!')).toBeInTheDocument();
    expect(screen.getByText('Por favor, entre em contato com o suporte para mais detalhes.')).toBeInTheDocument();
    expect(screen.queryByText(/Kit list exploded/)).not.toBeInTheDocument();
    expect(screen.queryByRole('button', { name: 'Notificações' })).not.toBeInTheDocument();
    expect(logged.mock.calls.some((call) => call.some((part) => String(part).includes('Kit list exploded')))).toBe(
      true,
    );

    await userEvent.click(screen.getByRole('button', { name: 'Voltar' }));
    expect(await screen.findByText('home screen')).toBeInTheDocument();
  });
});
