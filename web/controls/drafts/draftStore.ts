// Draft stores: one browser database per kind of form, each holding one object store.
import { createStore, del, get, set, type UseStore } from 'idb-keyval';

export interface DraftStore {
  get<V = unknown>(key: string): Promise<V | undefined>;
  set(key: string, value: unknown): Promise<void>;
  del(key: string): Promise<void>;
}

export const DRAFT_DATABASE_PREFIX = 'quarn-drafts-';

/** Opens its database only at the first operation, so a page that never drafts opens none. */
export function createDraftStore(name: string): DraftStore {
  let store: UseStore | undefined;
  const database = () => (store ??= createStore(`${DRAFT_DATABASE_PREFIX}${name}`, name));
  return {
    get: (key) => get(key, database()),
    set: (key, value) => set(key, value, database()),
    del: (key) => del(key, database()),
  };
}

export const draftStores = {
  kits: createDraftStore('kits'),
  items: createDraftStore('items'),
  containers: createDraftStore('containers'),
};
