// A draft store in memory for the forms' tests.
import type { DraftStore } from '@web/controls';

/** A draft store in memory whose operations can be held back, to order them in a test. */
export function memoryDraftStore(entries: Record<string, unknown> = {}) {
  const data = new Map(Object.entries(entries));
  const log: string[] = [];
  let holdDelete: Promise<void> | undefined;
  const store: DraftStore & { data: Map<string, unknown>; log: string[]; holdDeletesUntil(gate: Promise<void>): void } =
    {
      data,
      log,
      holdDeletesUntil: (gate) => (holdDelete = gate),
      async get<V>(key: string) {
        log.push(`get ${key}`);
        return structuredClone(data.get(key)) as V | undefined;
      },
      async set(key, value) {
        log.push(`set ${key}`);
        data.set(key, structuredClone(value));
      },
      async del(key) {
        log.push(`del ${key}`);
        if (holdDelete) await holdDelete;
        data.delete(key);
        log.push(`deleted ${key}`);
      },
    };
  return store;
}
