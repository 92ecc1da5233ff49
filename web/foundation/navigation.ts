import { useMemo } from 'react';
import { useNavigate } from 'react-router';

/** Full-page moves; one object so that unit tests can watch them (jsdom cannot navigate). */
export const pageLocation = {
  assign: (path: string) => window.location.assign(path),
  replace: (path: string) => window.location.replace(path),
  reload: () => window.location.reload(),
  back: () => window.history.back(),
};

const RELOAD_ON_RETURN = 'quarn_reload_on_return';
// With no earlier entry, going back does nothing: the page is reloaded in place after this wait.
const NO_STEP_BACK_MS = 1000;

// A page restored from the back-forward cache keeps its old load-time values. One listener per
// window, even when this module is evaluated again (hot reload).
declare global {
  interface Window {
    __quarnReloadOnReturn?: (event: PageTransitionEvent) => void;
  }
}
if (typeof window !== 'undefined') {
  const previous = window.__quarnReloadOnReturn;
  if (previous) window.removeEventListener('pageshow', previous);
  const reloadIfRestored = (event: PageTransitionEvent) => {
    if (sessionStorage.getItem(RELOAD_ON_RETURN) === null) return;
    sessionStorage.removeItem(RELOAD_ON_RETURN);
    if (event.persisted) pageLocation.reload();
  };
  window.__quarnReloadOnReturn = reloadIfRestored;
  window.addEventListener('pageshow', reloadIfRestored);
}

/**
 * Reloads the whole page after a history step back, so every load-time value is read anew.
 * The reload waits for the step to arrive: a reload sent before a step into another document
 * has landed would reload the page being left instead.
 */
export function hardBack(): void {
  let fallback: number | undefined;
  const stop = () => {
    window.removeEventListener('popstate', arrived);
    window.removeEventListener('pagehide', left);
    window.clearTimeout(fallback);
  };
  // Same document: the step is done once popstate fires.
  const arrived = () => {
    stop();
    sessionStorage.removeItem(RELOAD_ON_RETURN);
    pageLocation.reload();
  };
  // Another document: it loads afresh (or reloads itself when restored from the cache).
  const left = () => stop();
  const nav = (window as { navigation?: { canGoBack?: boolean } }).navigation;
  if (nav?.canGoBack === false) {
    pageLocation.reload();
    return;
  }
  window.addEventListener('popstate', arrived);
  window.addEventListener('pagehide', left);
  // Where the browser cannot tell whether there is an earlier entry.
  if (nav?.canGoBack === undefined) fallback = window.setTimeout(arrived, NO_STEP_BACK_MS);
  sessionStorage.setItem(RELOAD_ON_RETURN, '1');
  pageLocation.back();
}

export function useNavigation() {
  const routerNavigate = useNavigate();
  return useMemo(
    () => ({
      navigate(target: string | number, hard = false) {
        if (hard) {
          if (typeof target === 'number') hardBack();
          else pageLocation.assign(target);
          return;
        }
        if (typeof target === 'number') void routerNavigate(target);
        else void routerNavigate(target);
      },
      goToHome: () => void routerNavigate('/home'),
      goBack: () => void routerNavigate(-1),
      refreshPage: () => void routerNavigate(0),
    }),
    [routerNavigate],
  );
}
