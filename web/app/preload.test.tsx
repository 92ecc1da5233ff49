// The screens a home leads to are loaded while the page is idle, through the app's route table.
import { waitFor } from '@testing-library/react';
import { preloadScreens } from '@web/foundation';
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
