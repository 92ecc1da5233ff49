import { fireEvent, screen } from '@testing-library/react';
import { describe, expect, it, vi } from 'vitest';
import { installBridge, renderPage, signedInAt, setUpPageServer } from '@web/testing';
import { BackBar } from './BackBar';
import { InfoTag } from './InfoTag';
import { PrintLogo } from './PrintLogo';
import { SelectViewCard } from './SelectViewCard';

setUpPageServer();

const noop = (): void => undefined;

async function show(element: React.ReactNode, modules = ['/stock-list']) {
  installBridge();
  return renderPage(element, {
    path: '/stock-view',
    authUser: signedInAt('INSPECTION', {
      location: {
        profile: { alwaysConnected: true, modules: modules.map((path) => ({ name: path, path })) },
      },
    }),
  });
}

describe('info tag', () => {
  it.each([
    ['without onClose', {}, false],
    ['with onClose', { onClose: noop }, true],
    ['closable without onClose', { closable: true }, true],
    ['onClose but not closable', { onClose: noop, closable: false }, false],
  ])('%s', async (_name, props, hasClose) => {
    await show(<InfoTag {...props}>Filtro</InfoTag>);
    expect(screen.queryAllByRole('button')).toHaveLength(hasClose ? 1 : 0);
  });

  it('its close button shows its mark and runs onClose', async () => {
    const onClose = vi.fn();
    await show(<InfoTag onClose={onClose}>Filtro</InfoTag>);
    // An empty target reads as part of the tag: the × must be drawn.
    expect(screen.getByRole('button').querySelector('svg')).not.toBeNull();
    fireEvent.click(screen.getByRole('button'));
    expect(onClose).toHaveBeenCalledTimes(1);
  });
});

describe('back bar', () => {
  it.each([
    ['onBack wins over goHome', { goHome: true }, true, '/stock-view'],
    ['goHome goes home', { goHome: true }, false, '/home'],
    ['otherwise one page back', {}, false, '/previous'],
  ])('%s', async (_name, props, withOnBack, path) => {
    const onBack = vi.fn();
    const { router } = await show(<BackBar title="Consulta" {...props} onBack={withOnBack ? onBack : undefined} />);
    await router.navigate('/previous');
    await router.navigate('/stock-view');
    fireEvent.click(screen.getByRole('button', { name: 'Voltar' }));
    await vi.waitFor(() => expect(router.state.location.pathname).toBe(path));
    expect(onBack).toHaveBeenCalledTimes(withOnBack ? 1 : 0);
  });
});

describe('select-view card', () => {
  it.each([
    ['allowed url with a permission check', { url: '/stock-list/kits', checkPermission: true }, true],
    ['refused url with a permission check', { url: '/stock-input', checkPermission: true }, false],
    ['refused url without a check', { url: '/stock-input' }, true],
    ['hidden', { url: '/stock-list/kits', hidden: true }, false],
    ['neither url nor action', {}, false],
    ['an action alone', { onClick: () => undefined }, true],
  ])('%s', async (_name, props, shown) => {
    await show(<SelectViewCard label="Kits" description="Lista de kits" {...props} />);
    expect(screen.queryAllByRole('button', { name: /Kits/ })).toHaveLength(shown ? 1 : 0);
  });

  it('navigates to its url and then runs its action', async () => {
    const onClick = vi.fn();
    const { router } = await show(<SelectViewCard label="Kits" url="/stock-list/kits" onClick={onClick} />);
    fireEvent.click(screen.getByRole('button', { name: /Kits/ }));
    expect(router.state.location.pathname).toBe('/stock-list/kits');
    expect(onClick).toHaveBeenCalledTimes(1);
  });
});

describe('print logo', () => {
  it.each([
    [undefined, '/img/logo-print-vertical.png'],
    ['horizontal', '/img/logo-print-horizontal.png'],
  ])('variant %s', async (variant, src) => {
    await show(<PrintLogo variant={variant} />);
    expect(screen.getByRole('img', { name: 'Logo' })).toHaveAttribute('src', src);
  });
});

describe('shipped pictures', () => {
  it('every logo the frame names ships under public/img', async () => {
    const { existsSync } = await import('node:fs');
    for (const name of ['logo-vertical', 'logo-horizontal', 'logo-print-vertical', 'logo-print-horizontal']) {
      expect(existsSync(`public/img/${name}.png`), name).toBe(true);
    }
  });
});
