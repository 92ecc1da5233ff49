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

/**
 * A step's final mutation: guarded against a double press. Its answer is kept as `done`; a failure is
 * logged and kept as `failed` for the step to say, and the step stays as it was so the operator can
 * confirm again.
 */
export function useFinalSend<Done = true>() {
  const { run, busy } = useOnceAtATime();
  const [done, setDone] = useState<Done>();
  const [failed, setFailed] = useState(false);
  const send = useCallback(
    (action: () => Promise<Done>) =>
      run(async () => {
        try {
          setDone(await action());
        } catch (error) {
          console.error(error);
          setFailed(true);
        }
      }),
    [run],
  );
  const dismissFailure = useCallback(() => setFailed(false), []);
  return { send, busy, done, failed, dismissFailure };
}
