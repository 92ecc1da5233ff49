// The records the tests sign in with.
import type { AuthUser } from '@web/foundation';

export interface SignInOptions {
  /** Fields laid over the location (its profile replaces the default one whole). */
  location?: Record<string, unknown>;
  modules?: { name: string; path: string }[];
  user?: Record<string, unknown>;
}

/** A sign-in result of a user at the location of this code; `null` for a user with no location. */
export function signedInAt(code: string | null = 'INSPECTION', options: SignInOptions = {}): AuthUser {
  const modules = options.modules ?? [{ name: 'Início', path: '/home' }];
  return {
    accessToken: 'token-of-test',
    user: {
      id: 1,
      name: 'Maria da Silva Souza',
      photo: null,
      currentLocation:
        code === null
          ? null
          : ({
              id: 1,
              code,
              name: 'Inspeção',
              department: { id: 1, name: 'CME' },
              profile: { alwaysConnected: true, modules },
              ...options.location,
            } as never),
      ...options.user,
    },
  };
}

export function deferred<T = void>() {
  let resolve!: (value: T) => void;
  let reject!: (reason: unknown) => void;
  const promise = new Promise<T>((done, fail) => {
    resolve = done;
    reject = fail;
  });
  return { promise, resolve, reject };
}
