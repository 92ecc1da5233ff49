// The fake host bridge: each command answers from the test's handlers; an unknown one rejects as the host does.
import { vi } from 'vitest';

export type BridgeHandler = (args: Record<string, unknown>) => unknown;
export type BridgeHandlers = Record<string, BridgeHandler>;

export interface FakeBridge {
  invoke: ReturnType<typeof vi.fn<(cmd: string, args?: Record<string, unknown>) => Promise<unknown>>>;
  handlers: BridgeHandlers;
  /** Every call in order, as the host received it. */
  calls: { cmd: string; args: Record<string, unknown> }[];
  callsOf(cmd: string): Record<string, unknown>[];
}

let installed: FakeBridge | undefined;

export function installBridge(handlers: BridgeHandlers = {}): FakeBridge {
  const calls: FakeBridge['calls'] = [];
  const invoke = vi.fn(async (cmd: string, args: Record<string, unknown> = {}) => {
    calls.push({ cmd, args });
    const handler = handlers[cmd];
    if (!handler) throw `Command ${cmd} not found`;
    return handler(args);
  });
  window.__quarnBridge = { invoke };
  installed = {
    invoke,
    handlers,
    calls,
    callsOf: (cmd) => calls.filter((call) => call.cmd === cmd).map((call) => call.args),
  };
  return installed;
}

/** The bridge the test installed, if it is still the page's. */
export function installedBridge(): FakeBridge | undefined {
  return installed && window.__quarnBridge?.invoke === installed.invoke ? installed : undefined;
}

export function removeBridge() {
  delete window.__quarnBridge;
}
