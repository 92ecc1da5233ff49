// The sign-in result lives in session storage: it survives reloads and ends with the window.

export interface Module {
  name: string;
  path: string;
}

export interface Profile {
  alwaysConnected?: boolean | null;
  modules?: Module[] | null;
  [key: string]: unknown;
}

export interface CurrentLocation {
  id: number;
  code: string;
  name: string;
  department?: { id: number; name: string } | null;
  profile?: Profile | null;
  [key: string]: unknown;
}

export interface User {
  id: number;
  name: string;
  email?: string | null;
  phone?: string | null;
  photo?: string | null;
  isFirstAccess?: boolean | null;
  currentLocation?: CurrentLocation | null;
  [key: string]: unknown;
}

export interface AuthUser {
  accessToken: string;
  user: User;
  [key: string]: unknown;
}

export const AUTH_USER_KEY = 'authUser';

/** The parsed sign-in result; a damaged entry counts as signed out and is removed. */
export function readAuthUser(): AuthUser | undefined {
  const text = sessionStorage.getItem(AUTH_USER_KEY);
  if (text === null) return undefined;
  try {
    const value: unknown = JSON.parse(text);
    if (typeof value === 'object' && value !== null && !Array.isArray(value)) return value as AuthUser;
  } catch {
    /* repaired below */
  }
  sessionStorage.removeItem(AUTH_USER_KEY);
  return undefined;
}

export function hasAuthUser(): boolean {
  return readAuthUser() !== undefined;
}

export function readAccessToken(): string | undefined {
  const token = readAuthUser()?.accessToken;
  return typeof token === 'string' && token !== '' ? token : undefined;
}

export function storeAuthUser(authUser: AuthUser | null | undefined): void {
  if (!authUser) return;
  sessionStorage.setItem(AUTH_USER_KEY, JSON.stringify(authUser));
}

export function clearAuthUser(): void {
  sessionStorage.removeItem(AUTH_USER_KEY);
}
