// What the first-access flow carries between its three screens.
import { createStore, get, set, type UseStore } from 'idb-keyval';

export interface FirstAccessEntry {
  email: string;
  phone: string;
  [field: string]: unknown;
}

let store: UseStore | undefined;
const userStore = () => (store ??= createStore('user', 'user'));

export const firstAccessStore = {
  get: (userId: number | string) => get<FirstAccessEntry>(String(userId), userStore()),
  set: (userId: number | string, entry: FirstAccessEntry) => set(String(userId), entry, userStore()),
};

// The chosen password lives only in this module: it never reaches a browser store, and a page load drops it.
let heldPassword: string | undefined;

export const firstAccessPassword = {
  hold(password: string) {
    heldPassword = password;
  },
  read: () => heldPassword,
  drop() {
    heldPassword = undefined;
  },
};
