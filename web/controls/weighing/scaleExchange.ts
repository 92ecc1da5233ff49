// The host opens the scale's port for exclusive use per command: a second exchange while one runs
// would fail with "Failed to open port.". Every scale command of the page waits for the one before.
import { invokeNative } from '@web/foundation';

let queue: Promise<unknown> = Promise.resolve();

export function scaleExchange<R = unknown>(command: string, args: Record<string, unknown> = {}): Promise<R> {
  const run = queue.then(
    () => invokeNative<R>(command, args),
    () => invokeNative<R>(command, args),
  );
  queue = run.catch(() => undefined);
  return run;
}

/** A reading the page can compare: the host sends null for a value that is not finite. */
export function readingOf(value: unknown): number {
  if (typeof value !== 'number' || !Number.isFinite(value)) throw new Error(`Invalid scale reading: ${String(value)}`);
  return value;
}
