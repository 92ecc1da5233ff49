import { stopIdle, whenIdle } from '@web/foundation';
import { Suspense, use, useEffect, type ComponentType } from 'react';
import type { ResultDialogProps } from './ResultDialogs';

export interface DeferredDialog<P> {
  (props: P): React.JSX.Element | null;
  /** Loads the dialog's code; settles once it is in. */
  preload: () => Promise<unknown>;
}

/**
 * A dialog whose code is a script of its own, for a screen that comes with the page (the sign-in
 * screen) and rarely opens it. Closed, it draws nothing, as a closed dialog does; its code loads
 * once the page is idle after the screen drew, so a tap opens it at once. Opened before that, it
 * shows as soon as its code is in.
 */
export function deferredDialog<P extends { open?: boolean }>(load: () => Promise<ComponentType<P>>): DeferredDialog<P> {
  let loaded: ComponentType<P> | undefined;
  let loading: Promise<ComponentType<P>> | undefined;
  const preload = () =>
    (loading ??= load().then(
      (dialog) => (loaded = dialog),
      (error: unknown) => {
        // The next opening tries again.
        loading = undefined;
        throw error;
      },
    ));

  function Loaded(props: P) {
    const Dialog = loaded ?? use(preload());
    return <Dialog {...props} />;
  }

  function Deferred(props: P) {
    useEffect(() => {
      if (loaded) return;
      const waiting = whenIdle(() => void preload().catch(() => undefined));
      return () => stopIdle(waiting);
    }, []);
    if (!loaded && !props.open) return null;
    return (
      <Suspense fallback={null}>
        <Loaded {...props} />
      </Suspense>
    );
  }
  return Object.assign(Deferred, { preload });
}

/** The error dialog for a screen that comes with the page. */
export const DeferredErrorDialog = deferredDialog<ResultDialogProps>(() =>
  import('./ResultDialogs').then((m) => m.ErrorDialog),
);
