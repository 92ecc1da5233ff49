import type { ReactNode } from 'react';
import type { RouteObject } from 'react-router';
import { loadAllTexts } from './i18n';

/** A feature's screens, mounted by the app's route table. */
export type RouteTable = RouteObject[];

/**
 * A screen loaded when its route is first visited, so the first screen's script carries only what
 * it shows: `lazyScreen(() => import('./screens/HomePage'), (m) => <m.HomePage />)`.
 */
export function lazyScreen<M>(load: () => Promise<M>, render: (module: M) => ReactNode): Pick<RouteObject, 'lazy'> {
  // Its texts too: only the sign-in screen's namespaces come with the page.
  return { lazy: async () => ({ element: render((await Promise.all([load(), loadAllTexts()]))[0]) }) };
}

export type IdleWait = number | ReturnType<typeof setTimeout>;

/** Runs a load once the page is idle (within two seconds): what the screen draws now comes first. */
export function whenIdle(run: () => void): IdleWait {
  return typeof requestIdleCallback === 'function' ? requestIdleCallback(run, { timeout: 2000 }) : setTimeout(run, 50);
}

export function stopIdle(id: IdleWait): void {
  if (typeof cancelIdleCallback === 'function' && typeof id === 'number') cancelIdleCallback(id);
  else clearTimeout(id);
}

type ScreenLoad = (path: string) => Promise<ReactNode | undefined> | void;
let preloadScreen: ScreenLoad | undefined;
/**
 * The paths whose screens' code is in, and those drawn ahead once (their code has run): loading or
 * drawing them again at every return home would only compete with the operator's next tap.
 */
const loadedAhead = new Set<string>();
const drawnAhead = new Set<string>();

/** Set once by the app, which holds the route table: loads the code of the screens at a path and gives the screen drawn there. */
export function setScreenPreloader(load: ScreenLoad) {
  preloadScreen = load;
  loadedAhead.clear();
  drawnAhead.clear();
}

/**
 * Loads the code of the screens at these paths one at a time while the page is idle, so that the
 * first visit of each costs what a later one does. A function in the list is run in its turn: a
 * screen's answer asked for ahead, so the first visit draws it from the cache as a later one does.
 * With `draw`, each screen loaded is handed to it and the next waits for the page to be idle again
 * (null once the list is done). A path is loaded, and its screen handed over, once in the page's
 * life. Returns what stops the loads not yet started.
 */
export function preloadScreens(paths: (string | (() => unknown))[], draw?: (screen: ReactNode) => void): () => void {
  const done = draw ? drawnAhead : loadedAhead;
  const queue = [...new Set(paths)].filter((entry) => typeof entry !== 'string' || !done.has(entry));
  let stopped = false;
  let waiting: IdleWait = whenIdle(async function next() {
    const entry = queue.shift();
    if (entry === undefined) return draw?.(null);
    if (typeof entry === 'function') entry();
    else {
      const screen = await preloadScreen?.(entry);
      // A load that failed is tried again by the next list (or by the visit itself).
      if (screen) loadedAhead.add(entry);
      if (stopped) return;
      if (draw && screen) {
        drawnAhead.add(entry);
        draw(screen);
      }
    }
    waiting = whenIdle(next);
  });
  return () => {
    stopped = true;
    stopIdle(waiting);
  };
}
