// The screens a home leads to are loaded while the page is idle, through the app's route table.
import { render, screen, waitFor } from '@testing-library/react';
import { preloadScreens, ScreensAhead } from '@web/foundation';
import { useEffect } from 'react';
import { describe, expect, it, vi } from 'vitest';
import { createAppRouter } from './routes';

describe('idle loading of screens', () => {
  it("loads the code of each path's screens once, and nothing after it is stopped", async () => {
    const dashboard = vi.fn(async () => ({ element: <p>painel</p> }));
    const calendar = vi.fn(async () => ({ element: <p>agenda</p> }));
    const equipment = vi.fn(async () => ({ element: <p>autoclaves</p> }));
    createAppRouter({
      dashboardRoutes: [{ path: 'dashboard', lazy: dashboard }],
      surgeryRoutes: [{ path: 'surgery/schedule', lazy: calendar }],
      equipmentRoutes: [{ path: 'equipment', lazy: equipment }],
    });
    preloadScreens(['/dashboard', '/surgery/schedule', '/dashboard']);
    await waitFor(() => expect(calendar).toHaveBeenCalledTimes(1));
    expect(dashboard).toHaveBeenCalledTimes(1);
    const stop = preloadScreens(['/equipment']);
    stop();
    await new Promise((resolve) => setTimeout(resolve, 300));
    expect(equipment).not.toHaveBeenCalled();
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

  it('a screen that fails to draw ahead leaves the page as it was', async () => {
    let tried = 0;
    function Broken(): never {
      tried++;
      throw new Error('drawn without its data');
    }
    createAppRouter({ equipmentRoutes: [{ path: 'equipment', lazy: async () => ({ element: <Broken /> }) }] });
    const quiet = vi.spyOn(console, 'error').mockImplementation(() => undefined);
    render(
      <>
        <p>início</p>
        <ScreensAhead paths={['/equipment']} />
      </>,
    );
    await waitFor(() => expect(tried).toBeGreaterThan(0));
    await new Promise((resolve) => setTimeout(resolve, 100));
    expect(screen.getByText('início')).toBeInTheDocument();
    quiet.mockRestore();
  });
});
