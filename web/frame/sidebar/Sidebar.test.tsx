import { act, fireEvent, screen, within } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { beforeEach, describe, expect, it, vi } from 'vitest';
import { installBridge, renderPage, signedInAt, setUpPageServer } from '@web/testing';
import { Sidebar } from './Sidebar';

setUpPageServer();

const always = ['Configurações', 'Suporte', 'Sair'];

function panel() {
  return screen.getByRole('menu', { hidden: true }).parentElement!;
}
const isOpen = () => panel().hasAttribute('data-open');

async function openAndExpandAll() {
  const user = userEvent.setup();
  await user.click(screen.getAllByRole('button', { name: 'Menu' })[0]);
  for (;;) {
    const collapsed = within(screen.getByRole('menu')).queryAllByRole('menuitem', { expanded: false });
    if (collapsed.length === 0) break;
    await user.click(collapsed[0]);
  }
  return within(screen.getByRole('menu'))
    .getAllByRole('menuitem')
    .map((entry) => entry.textContent);
}

function withModules(paths: string[] | null) {
  return signedInAt('INSPECTION', {
    location:
      paths === null
        ? { profile: null }
        : { profile: { alwaysConnected: true, modules: paths.map((path) => ({ name: path, path })) } },
  });
}

beforeEach(() => {
  installBridge({ 'plugin:app|version': () => '3.0.138' });
});

describe('sidebar entries for the profile modules', () => {
  it.each([
    ['no modules', [], always],
    ['no current profile', null, always],
    ['/home', ['/home'], ['Início', ...always]],
    ['/stock-list', ['/stock-list'], ['Arsenal', 'Kits', 'Itens', ...always]],
    [
      '/equipment',
      ['/equipment'],
      ['Equipamentos', 'Cadastrar', 'Equipamentos', 'Vincular Novo Lote', 'Histórico de Lotes', ...always],
    ],
    ['/register/kit', ['/register/kit'], ['Cadastrar', 'Adicionar Kit', ...always]],
    [
      '/stock-input and /compliance',
      ['/stock-input', '/compliance'],
      ['Arsenal', 'Entrada', 'Configurações', 'Suporte', 'Compliance', 'Sair'],
    ],
    [
      'the empty path',
      [''],
      [
        'Início',
        'Cadastrar',
        'Adicionar Kit',
        'Adicionar Item',
        'Arsenal',
        'Kits',
        'Kits',
        'Itens',
        'Itens',
        'Entrada',
        'Saída',
        'Inspeção',
        'Inspeção Rápida',
        'Inspeção Completa',
        'Inspeção por Lote',
        'Inspeção por QR Code',
        'Etiqueta Manual',
        'Calendário',
        'Recebimento - CC',
        'Próximas Cirurgias - SC',
        'Consulta',
        'Equipamentos',
        'Cadastrar',
        'Equipamentos',
        'Vincular Novo Lote',
        'Histórico de Lotes',
        'Expurgo-CME',
        'Configurações',
        'Suporte',
        'Compliance',
        'Sair',
      ],
    ],
  ])('%s', async (_name, modules, expected) => {
    await renderPage(<Sidebar />, { authUser: withModules(modules) });
    expect(await openAndExpandAll()).toEqual(expected);
    expect(within(screen.getByRole('menu')).getAllByRole('separator')).toHaveLength(2);
  });

  it('shows the kiosk name and the version in the footer', async () => {
    await renderPage(<Sidebar />, { authUser: withModules([]) });
    expect(await screen.findByText('3.0.138', { exact: false })).toBeInTheDocument();
  });
});

describe('sidebar panel close rules', () => {
  async function openOn(path: string) {
    const frame = await renderPage(<Sidebar />, { authUser: withModules(['']), path });
    const user = userEvent.setup();
    await user.click(screen.getAllByRole('button', { name: 'Menu' })[0]);
    expect(isOpen()).toBe(true);
    return { ...frame, user };
  }

  it('the menu and close icons toggle it', async () => {
    const { user } = await openOn('/home');
    await user.click(within(panel()).getByRole('button', { name: 'Close' }));
    expect(isOpen()).toBe(false);
    await user.click(screen.getAllByRole('button', { name: 'Menu', hidden: true })[0]);
    await user.click(within(panel()).getByRole('button', { name: 'Menu' }));
    expect(isOpen()).toBe(false);
  });

  it('a press outside closes it', async () => {
    await openOn('/home');
    fireEvent.pointerDown(document.body);
    expect(isOpen()).toBe(false);
  });

  it('the press outside that closes it reaches nothing under it; the next press does', async () => {
    const pressed = vi.fn();
    const downs = vi.fn();
    await renderPage(
      <>
        <Sidebar />
        <button type="button" onClick={pressed} onPointerDown={downs} onMouseDown={downs}>
          Calendário Hospital
        </button>
      </>,
      { authUser: withModules(['']) },
    );
    const user = userEvent.setup();
    await user.click(screen.getAllByRole('button', { name: 'Menu' })[0]);
    expect(isOpen()).toBe(true);
    await user.click(screen.getByRole('button', { name: 'Calendário Hospital', hidden: true }));
    expect(isOpen()).toBe(false);
    expect(pressed).not.toHaveBeenCalled();
    expect(downs).not.toHaveBeenCalled();
    await user.click(screen.getByRole('button', { name: 'Calendário Hospital' }));
    expect(pressed).toHaveBeenCalledTimes(1);
  });

  it('Home closes it even on the home screen; another entry of the shown screen leaves it open', async () => {
    const { user, router } = await openOn('/home');
    await user.click(screen.getByRole('menuitem', { name: 'Calendário' }));
    expect(router.state.location.pathname).toBe('/surgery/schedule');
    expect(isOpen()).toBe(false);

    await user.click(screen.getAllByRole('button', { name: 'Menu', hidden: true })[0]);
    await user.click(screen.getByRole('menuitem', { name: 'Calendário' }));
    expect(isOpen()).toBe(true);

    await act(() => router.navigate('/home'));
    await user.click(screen.getAllByRole('button', { name: 'Menu', hidden: true })[0]);
    expect(isOpen()).toBe(true);
    await user.click(screen.getByRole('menuitem', { name: 'Início' }));
    expect(router.state.location.pathname).toBe('/home');
    expect(isOpen()).toBe(false);
  });

  it('after the bell in the panel, the first outside press only clears the flag and a route change keeps it open', async () => {
    const { user, router } = await openOn('/home');
    await user.click(within(panel()).getByRole('button', { name: 'Notificações' }));
    await act(() => router.navigate('/stock-view'));
    expect(isOpen()).toBe(true);
    fireEvent.pointerDown(document.body);
    expect(isOpen()).toBe(true);
    fireEvent.pointerDown(document.body);
    expect(isOpen()).toBe(false);
  });

  it('keeps parents expanded across closing and opening', async () => {
    const { user } = await openOn('/home');
    await user.click(screen.getByRole('menuitem', { name: 'Arsenal' }));
    fireEvent.pointerDown(document.body);
    await user.click(screen.getAllByRole('button', { name: 'Menu', hidden: true })[0]);
    expect(screen.getByRole('menuitem', { name: 'Entrada' })).toBeInTheDocument();
  });
});
