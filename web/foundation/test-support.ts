// Helpers of the foundation's unit tests: a scripted host bridge and a fresh module graph per page load.
import { vi } from 'vitest';

export type BridgeScript = Record<string, (args: Record<string, unknown>) => unknown>;

/** Installs a bridge whose commands answer from the script; an unknown name rejects as the host does. */
export function installBridge(script: BridgeScript = {}) {
  const calls: { cmd: string; args: Record<string, unknown> }[] = [];
  window.__quarnBridge = {
    invoke: async (cmd: string, args: Record<string, unknown> = {}) => {
      calls.push({ cmd, args });
      const handler = script[cmd];
      if (!handler) throw `Command ${cmd} not found`;
      return handler(args);
    },
  };
  return calls;
}

export function removeBridge() {
  delete window.__quarnBridge;
}

/** Sets the browser stores as a previous page left them, then loads the foundation anew. */
export async function loadPage(stores: { local?: Record<string, unknown>; session?: Record<string, unknown> } = {}) {
  localStorage.clear();
  sessionStorage.clear();
  const text = (value: unknown) => (typeof value === 'string' ? value : JSON.stringify(value));
  for (const [key, value] of Object.entries(stores.local ?? {})) localStorage.setItem(key, text(value));
  for (const [key, value] of Object.entries(stores.session ?? {})) sessionStorage.setItem(key, text(value));
  vi.resetModules();
  return import('./index');
}
