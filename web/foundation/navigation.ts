import { useMemo } from 'react';
import { useNavigate } from 'react-router';

/** Full-page moves; one object so that unit tests can watch them (jsdom cannot navigate). */
export const pageLocation = {
  assign: (path: string) => window.location.assign(path),
  replace: (path: string) => window.location.replace(path),
  reload: () => window.location.reload(),
  back: () => window.history.back(),
};

/** Reloads the whole page after a history step back, so every load-time value is read anew. */
export function hardBack(): void {
  pageLocation.back();
  window.setTimeout(() => pageLocation.reload(), 10);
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
