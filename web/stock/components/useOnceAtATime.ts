import { useCallback, useRef, useState } from 'react';

/**
 * Runs a confirming action at most once at a time: a second press while the first is still on its
 * way (before the button even re-renders as disabled) is ignored.
 */
export function useOnceAtATime() {
  const running = useRef(false);
  const [busy, setBusy] = useState(false);
  const run = useCallback((action: () => Promise<unknown>) => {
    if (running.current) return;
    running.current = true;
    setBusy(true);
    void action().finally(() => {
      running.current = false;
      setBusy(false);
    });
  }, []);
  return { run, busy };
}
