// The session: sign-in result, combined kiosk settings with write-back, idle sign-out.
import { createContext, useCallback, useContext, useEffect, useMemo, useState, type ReactNode } from 'react';
import { ConfigsDocument, useServerQuery } from './graphql';
import { pageLocation } from './navigation';
import { loadKioskSettings, saveLocalSettings, type KioskSettings } from './native';
import { positiveNumber } from './settings';
import {
  clearAuthUser,
  readAuthUser,
  storeAuthUser,
  type AuthUser,
  type CurrentLocation,
  type Profile,
} from './session-storage';

export interface SessionContextValue {
  quarnConfig?: KioskSettings;
  authUser?: AuthUser;
  currentLocation?: CurrentLocation;
  currentProfile?: Profile;
  setAuthUser: (authUser: AuthUser) => void;
  logout: () => void;
}

export const SessionContext = createContext<SessionContextValue | undefined>(undefined);

export const DEFAULT_INACTIVITY_MINUTES = 10;
// Below a minute a server setting would sign the user out while they still read the screen.
export const MIN_INACTIVITY_MINUTES = 1;
// Browsers run a timer of more than 2^31 - 1 ms at once, which would sign out immediately.
export const MAX_INACTIVITY_MINUTES = 35791;

export function idlePeriodMs(settings: KioskSettings | undefined): number {
  const minutes = Math.min(
    Math.max(positiveNumber(settings?.inactivityMinutes, DEFAULT_INACTIVITY_MINUTES), MIN_INACTIVITY_MINUTES),
    MAX_INACTIVITY_MINUTES,
  );
  return minutes * 60_000;
}

type IdleSignOutModule = typeof import('./idleSignOut');
// The sign-in screen never counts down: the code comes once someone has signed in.
const loadIdleSignOut = (): Promise<IdleSignOutModule> => import('./idleSignOut');

/** Signs out: drops the sign-in result and reloads at the sign-in page in place of this entry. */
export function logout(): void {
  clearAuthUser();
  pageLocation.replace('/login');
}

export function SessionProvider({ children }: { children: ReactNode }) {
  const [authUser, setAuthUserState] = useState<AuthUser | undefined>(() => readAuthUser());
  const [quarnConfig, setQuarnConfig] = useState<KioskSettings | undefined>(undefined);

  const setAuthUser = useCallback((value: AuthUser) => {
    setAuthUserState(value);
    storeAuthUser(value);
  }, []);

  const configs = useServerQuery(ConfigsDocument, {}, { enabled: !!authUser });
  const serverSettings = configs.data;

  // The idle sign-out's code comes with the settings, so the countdown starts as they are combined.
  const [idleSignOut, setIdleSignOut] = useState<IdleSignOutModule>();
  // An empty value is combined too, so sign-in never waits for settings that will not come.
  useEffect(() => {
    if (!authUser || serverSettings === undefined) return;
    let current = true;
    const server = serverSettings && typeof serverSettings === 'object' ? serverSettings : {};
    void Promise.all([loadKioskSettings(), loadIdleSignOut()]).then(([kiosk, idleModule]) => {
      if (!current) return;
      setIdleSignOut(() => idleModule);
      setQuarnConfig({ ...server, ...kiosk });
    });
    return () => {
      current = false;
    };
  }, [authUser, serverSettings]);

  const currentLocation = authUser?.user?.currentLocation ?? undefined;
  const currentProfile = currentLocation?.profile ?? undefined;
  const alwaysConnected = currentProfile?.alwaysConnected === true;

  useEffect(() => {
    if (authUser && quarnConfig) saveLocalSettings(quarnConfig);
  }, [authUser, quarnConfig]);

  const value = useMemo<SessionContextValue>(
    () => ({ quarnConfig, authUser, currentLocation, currentProfile, setAuthUser, logout }),
    // Changes only with the sign-in result or the combined settings.
    // eslint-disable-next-line react-hooks/exhaustive-deps
    [authUser, quarnConfig],
  );

  return (
    <SessionContext.Provider value={value}>
      {authUser && quarnConfig && idleSignOut && (
        <idleSignOut.IdleSignOut
          timeout={idlePeriodMs(quarnConfig)}
          onIdle={logout}
          counting={!alwaysConnected}
          restart={value}
        />
      )}
      {children}
    </SessionContext.Provider>
  );
}

export function useSessionContext(): SessionContextValue {
  const value = useContext(SessionContext);
  if (!value) throw new Error('useSessionContext must be used within a SessionProvider');
  return value;
}
