import { act, screen } from '@testing-library/react';
import { afterEach, describe, expect, it, vi } from 'vitest';

// The environment is read once, when the page's script loads.
vi.hoisted(() => localStorage.setItem('quarn_config', JSON.stringify({ tauriEnvironment: 'development' })));

import { installBridge, renderPage, setUpPageServer } from '@web/testing';
import { standInRoutes } from './standInScreens';

setUpPageServer();

afterEach(() => vi.restoreAllMocks());

describe('route error page in development', () => {
  it.each([
    ['an error object, as its stack trace', new Error('Kit list exploded'), /Error: Kit list exploded\s+at /],
    ['a thrown text, as that text', 'plain failure text', /^plain failure text$/],
  ])('shows %s', async (_name, failure, detail) => {
    vi.spyOn(console, 'error').mockImplementation(() => undefined);
    installBridge();
    const { router } = await renderPage(null, { path: '/home', routes: standInRoutes(failure) });
    await screen.findByText('home screen');
    await act(() => router.navigate('/stock-view'));
    expect(await screen.findByText('Ops, um erro ocorreu!')).toBeInTheDocument();
    expect(screen.getByText(detail)).toBeInTheDocument();
  });
});
