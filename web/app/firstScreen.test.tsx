// What is typed into the screen that comes with the page, before the page's script has taken it over,
// is the form's own afterwards.
import { act, waitFor } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { pageLocation } from '@web/foundation';
import { installBridge, setUpPageServer } from '@web/testing';
import { useEffect, type ReactNode } from 'react';
import { hydrateRoot, type Root } from 'react-dom/client';
import { createMemoryRouter } from 'react-router';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { takeOverFirstScreen } from './firstScreen';
import { renderSignIn } from './prerender';
import { AppProviders, createQueryClient } from './providers';
import { appRoutes } from './routes';

const getServer = setUpPageServer();
let root: Root | undefined;

afterEach(() => {
  act(() => root?.unmount());
  root = undefined;
  document.body.replaceChildren();
});

/** The page as it arrives: the built-in screen in the root. */
function builtInScreen() {
  const container = document.createElement('div');
  container.id = 'root';
  container.setAttribute('data-prerendered', '');
  container.innerHTML = renderSignIn();
  document.body.append(container);
  return container;
}

function TakeOver({ container, children }: { container: HTMLElement; children: ReactNode }) {
  useEffect(() => takeOverFirstScreen(container), [container]);
  return children;
}

describe('the built-in sign-in screen', () => {
  it('keeps what was typed before the take-over in the field, with the focus, and signs in with it', async () => {
    const server = getServer();
    vi.stubGlobal('fetch', server.fetch);
    installBridge({ read_quarn_config: () => ({ serverAddress: server.url, name: 'Quiosque de teste' }) });
    vi.spyOn(pageLocation, 'assign').mockImplementation(() => undefined);
    localStorage.clear();
    sessionStorage.clear();
    const container = builtInScreen();
    const username = container.querySelector<HTMLInputElement>('input[name="username"]')!;
    // Typed as the browser takes keys before any script of the page: into the plain input.
    username.focus();
    username.value = 'operador';

    const router = createMemoryRouter(appRoutes(), { initialEntries: ['/login'] });
    await act(async () => {
      root = hydrateRoot(
        container,
        <TakeOver container={container}>
          <AppProviders queryClient={createQueryClient()} router={router} />
        </TakeOver>,
      );
    });
    await waitFor(() => expect(container.hasAttribute('data-prerendered')).toBe(false));
    // The same element, never drawn anew: the text and the focus stay.
    expect(username.isConnected).toBe(true);
    expect(username.value).toBe('operador');
    expect(document.activeElement).toBe(username);

    const user = userEvent.setup();
    await user.type(container.querySelector<HTMLInputElement>('input[name="password"]')!, 'senha123');
    await user.click(container.querySelector<HTMLButtonElement>('button[type="submit"]')!);
    await waitFor(() => expect(server.requestsFor('Login')).toHaveLength(1));
    expect(server.requestsFor('Login')[0].variables).toMatchObject({
      input: { username: 'operador', password: 'senha123' },
    });
  });
});
