// A fresh load of the foundation, for the values it reads once when the page's script loads.
import { vi } from 'vitest';

/** Sets the browser stores as a previous page left them, then loads the foundation anew. */
export async function loadPage(stores: { local?: Record<string, unknown>; session?: Record<string, unknown> } = {}) {
  localStorage.clear();
  sessionStorage.clear();
  const text = (value: unknown) => (typeof value === 'string' ? value : JSON.stringify(value));
  for (const [key, value] of Object.entries(stores.local ?? {})) localStorage.setItem(key, text(value));
  for (const [key, value] of Object.entries(stores.session ?? {})) sessionStorage.setItem(key, text(value));
  vi.resetModules();
  return import('@web/foundation');
}
