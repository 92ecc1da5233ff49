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

let preloadScreen: ((path: string) => void) | undefined;

/** Set once by the app, which holds the route table: loads the code of the screens at a path. */
export function setScreenPreloader(load: (path: string) => void) {
  preloadScreen = load;
}

/**
 * Loads the code of the screens at these paths one at a time while the page is idle, so that the
 * first visit of each costs what a later one does. Returns what stops the loads not yet started.
 */
export function preloadScreens(paths: string[]): () => void {
  const queue = [...new Set(paths)];
  const whenIdle = (run: () => void) =>
    typeof requestIdleCallback === 'function' ? requestIdleCallback(run, { timeout: 2000 }) : setTimeout(run, 50);
  const stopIdle = (id: number | ReturnType<typeof setTimeout>) =>
    typeof cancelIdleCallback === 'function' && typeof id === 'number' ? cancelIdleCallback(id) : clearTimeout(id);
  let waiting: number | ReturnType<typeof setTimeout> = whenIdle(function next() {
    const path = queue.shift();
    if (path === undefined) return;
    preloadScreen?.(path);
    waiting = whenIdle(next);
  });
  return () => stopIdle(waiting);
}
