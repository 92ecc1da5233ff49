// The screens a home leads to are loaded while the page is idle, through the app's route table.
import { render, screen, waitFor } from '@testing-library/react';
import { preloadScreens, ScreensAhead } from '@web/foundation';
import { useEffect } from 'react';
import { matchRoutes } from 'react-router';
import { describe, expect, it, vi } from 'vitest';
import { createAppRouter } from './routes';

describe('idle loading of screens', () => {
  it("loads the code of each path's screens once in the page's life, and nothing after it is stopped", async () => {
    const dashboard = vi.fn(async () => ({ element: <p>painel</p> }));
    const calendar = vi.fn(async () => ({ element: <p>agenda</p> }));
    const equipment = vi.fn(async () => ({ element: <p>autoclaves</p> }));
    const later = vi.fn(async () => ({ element: <p>depois</p> }));
    createAppRouter({
      dashboardRoutes: [
        { path: 'dashboard', lazy: dashboard },
        { path: 'dashboard/later', lazy: later },
      ],
      surgeryRoutes: [{ path: 'surgery/schedule', lazy: calendar }],
      equipmentRoutes: [{ path: 'equipment', lazy: equipment }],
    });
    preloadScreens(['/dashboard', '/surgery/schedule', '/dashboard']);
    await waitFor(() => expect(calendar).toHaveBeenCalledTimes(1));
    expect(dashboard).toHaveBeenCalledTimes(1);
    const stop = preloadScreens(['/equipment']);
    stop();
    // Idle waits run in the order they were asked for: a later list loaded means the stopped one
    // had its turn and let it pass.
    // A screen already loaded is not loaded again by a later list.
    preloadScreens(['/dashboard', '/dashboard/later']);
    await waitFor(() => expect(later).toHaveBeenCalledTimes(1));
    expect(equipment).not.toHaveBeenCalled();
    expect(dashboard).toHaveBeenCalledTimes(1);
  });

  it.each([
    ['loaded ahead goes there at once', true, ['idle']],
    ['not loaded ahead waits for its code in a loading state', false, ['loading', 'idle']],
  ])('a visit to a screen %s', async (_, ahead, states) => {
    const equipment = vi.fn(async () => ({ element: <p>autoclaves</p> }));
    const router = createAppRouter({ equipmentRoutes: [{ path: 'equipment', lazy: equipment }] });
    if (ahead) {
      preloadScreens(['/equipment']);
      await waitFor(() => expect(equipment).toHaveBeenCalled());
      await waitFor(() =>
        expect(matchRoutes(router.routes, '/equipment')?.some(({ route }) => route.lazy)).toBe(false),
      );
    }
    const seen: string[] = [];
    router.subscribe((state) => seen.push(state.navigation.state));
    await router.navigate('/equipment');
    expect(router.state.location.pathname).toBe('/equipment');
    expect(seen).toEqual(states);
    // The router does not load again what was loaded ahead.
    expect(equipment).toHaveBeenCalledTimes(1);
    router.dispose();
  });
});

describe('screens drawn ahead', () => {
  it('draws the deepest screen of each path once, out of the document, running none of its effects', async () => {
    const drawn: string[] = [];
    const effects: string[] = [];
    function Probe({ name }: { name: string }) {
      drawn.push(name);
      useEffect(() => void effects.push(name), [name]);
      return <p data-probe={name}>{name}</p>;
    }
    createAppRouter({
      dashboardRoutes: [
        {
          path: 'dashboard',
          element: <Probe name="layout" />,
          children: [{ path: 'kits-in-stock', lazy: async () => ({ element: <Probe name="kits" /> }) }],
        },
      ],
      surgeryRoutes: [{ path: 'surgery/schedule', lazy: async () => ({ element: <Probe name="calendar" /> }) }],
    });
    render(<ScreensAhead paths={['/dashboard/kits-in-stock', '/surgery/schedule']} />);
    await waitFor(() => expect(drawn).toEqual(expect.arrayContaining(['kits', 'calendar'])));
    expect(drawn).not.toContain('layout');
    expect(effects).toEqual([]);
    expect(document.querySelector('[data-probe]')).toBeNull();
  });

  it('lays a copy of each screen out in the document once, unseen, and leaves nothing there', async () => {
    createAppRouter({
      surgeryRoutes: [
        {
          path: 'surgery/schedule',
          lazy: async () => ({
            element: (
              <div data-probe="calendar">
                agenda<iframe title="ajuda" src="about:blank"></iframe>
              </div>
            ),
          }),
        },
      ],
    });
    const added: Element[] = [];
    const observer = new MutationObserver((records) =>
      records.forEach((record) => record.addedNodes.forEach((node) => node instanceof Element && added.push(node))),
    );
    observer.observe(document.body, { childList: true });
    render(<ScreensAhead paths={['/surgery/schedule']} />);
    await waitFor(() => expect(added.some((node) => node.querySelector('[data-probe="calendar"]'))).toBe(true));
    observer.disconnect();
    const copy = added.find((node) => node.querySelector('[data-probe]'))!;
    expect(copy.isConnected).toBe(false);
    expect(copy).toHaveAttribute('aria-hidden', 'true');
    expect((copy as HTMLElement).style.visibility).toBe('hidden');
    // Shown in the copy, which the drawing ahead hides; a frame of its own is not loaded.
    expect((copy.firstElementChild as HTMLElement).style.display).toBe('');
    expect(copy.querySelector('iframe')).toBeNull();
    expect(document.querySelector('[data-probe]')).toBeNull();
  });

  it('draws a screen ahead once: coming home again draws only what was not drawn yet', async () => {
    const drawn: string[] = [];
    function Probe({ name }: { name: string }) {
      drawn.push(name);
      return <p>{name}</p>;
    }
    createAppRouter({
      surgeryRoutes: [{ path: 'surgery/schedule', lazy: async () => ({ element: <Probe name="calendar" /> }) }],
      equipmentRoutes: [{ path: 'equipment', lazy: async () => ({ element: <Probe name="equipment" /> }) }],
    });
    const first = render(<ScreensAhead paths={['/surgery/schedule']} />);
    await waitFor(() => expect(drawn).toContain('calendar'));
    first.unmount();
    const times = drawn.length;
    render(<ScreensAhead paths={['/surgery/schedule', '/equipment']} />);
    await waitFor(() => expect(drawn).toContain('equipment'));
    expect(drawn.slice(times)).not.toContain('calendar');
  });

  it('a screen that fails to draw ahead leaves the page as it was, and the next is still drawn', async () => {
    let tried = 0;
    const drawn: string[] = [];
    function Broken(): never {
      tried++;
      throw new Error('drawn without its data');
    }
    function Next() {
      drawn.push('calendar');
      return <p>agenda</p>;
    }
    createAppRouter({
      equipmentRoutes: [{ path: 'equipment', lazy: async () => ({ element: <Broken /> }) }],
      surgeryRoutes: [{ path: 'surgery/schedule', lazy: async () => ({ element: <Next /> }) }],
    });
    const quiet = vi.spyOn(console, 'error').mockImplementation(() => undefined);
    render(
      <>
        <p>início</p>
        <ScreensAhead paths={['/equipment', '/surgery/schedule']} />
      </>,
    );
    // Screens are drawn one after another: the next one drawn means the failed one is over.
    await waitFor(() => expect(drawn).toContain('calendar'));
    expect(tried).toBeGreaterThan(0);
    expect(screen.getByText('início')).toBeInTheDocument();
    quiet.mockRestore();
  });
});
