import { useLayoutEffect } from 'react';
import { useLocation } from 'react-router';

/** Every screen opens at its top: the page keeps no scroll of the screen before it. */
export function useTopOnNavigation() {
  const { key } = useLocation();
  useLayoutEffect(() => {
    window.scrollTo({ top: 0, left: 0, behavior: 'instant' });
  }, [key]);
}
