import { useMemo } from 'react';
import { useNavigate } from 'react-router';

/** Reloads the whole page after a history step back, so every load-time value is read anew. */
export function hardBack(): void {
  window.history.back();
  window.setTimeout(() => window.location.reload(), 10);
}

export function useNavigation() {
  const routerNavigate = useNavigate();
  return useMemo(
    () => ({
      navigate(target: string | number, hard = false) {
        if (hard) {
          if (typeof target === 'number') hardBack();
          else window.location.assign(target);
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
