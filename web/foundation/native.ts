// Calls into the native host and the kiosk settings kept in the browser's local store.

export type KioskSettings = Record<string, unknown>;

export interface QuarnBridge {
  invoke(cmd: string, args?: Record<string, unknown>, options?: unknown): Promise<unknown>;
}

declare global {
  interface Window {
    __quarnBridge?: QuarnBridge;
  }
}

export const LOCAL_SETTINGS_KEY = 'quarn_config';

/** Hands the command to the host's bridge as it is: no time-out, retry or logging of its own. */
export function invokeNative<R = unknown>(
  command: string,
  args: Record<string, unknown> = {},
  options?: unknown,
): Promise<R> {
  const bridge = typeof window === 'undefined' ? undefined : window.__quarnBridge;
  if (!bridge || typeof bridge.invoke !== 'function') {
    return Promise.reject('Native bridge unavailable');
  }
  try {
    return Promise.resolve(bridge.invoke(command, args, options)) as Promise<R>;
  } catch (error) {
    return Promise.reject(error);
  }
}

function isPlainObject(value: unknown): value is Record<string, unknown> {
  return typeof value === 'object' && value !== null && !Array.isArray(value);
}

/** The stored settings object; an absent entry is an empty object. Throws on invalid JSON. */
export function readLocalSettings(): KioskSettings {
  const text = localStorage.getItem(LOCAL_SETTINGS_KEY);
  if (text === null) return {};
  const parsed: unknown = JSON.parse(text);
  return isPlainObject(parsed) ? parsed : {};
}

/** Lays the given keys over the stored object; a damaged entry is replaced rather than kept. */
export function saveLocalSettings(values: KioskSettings): void {
  let stored: KioskSettings = {};
  try {
    stored = readLocalSettings();
  } catch {
    stored = {};
  }
  localStorage.setItem(LOCAL_SETTINGS_KEY, JSON.stringify({ ...stored, ...values }));
}

export async function readNativeSettings(): Promise<KioskSettings> {
  try {
    const value = await invokeNative('read_quarn_config');
    return isPlainObject(value) ? value : {};
  } catch (error) {
    console.error('Failed to read config file:', error);
    throw new Error('Could not load config file.');
  }
}

/** Local settings with the native file laid over them; an empty object when either read fails. */
export async function loadKioskSettings(): Promise<KioskSettings> {
  try {
    const local = readLocalSettings();
    const native = await readNativeSettings();
    return { ...local, ...native };
  } catch (error) {
    console.error('Error getting quarn configuration:', error);
    return {};
  }
}

export function getLocalSetting<V = unknown>(key: string): V | undefined {
  try {
    return readLocalSettings()[key] as V | undefined;
  } catch (error) {
    console.error('Error getting quarn configuration path:', key, error);
    return undefined;
  }
}

/** A damaged `quarn_config` would leave every screen without settings: drop it so the next write-back starts clean. */
export function repairLocalSettings(): void {
  const text = localStorage.getItem(LOCAL_SETTINGS_KEY);
  if (text === null) return;
  try {
    if (isPlainObject(JSON.parse(text))) return;
  } catch {
    /* falls through to the repair */
  }
  console.warn('Discarding unreadable kiosk settings in the local store');
  localStorage.removeItem(LOCAL_SETTINGS_KEY);
}
