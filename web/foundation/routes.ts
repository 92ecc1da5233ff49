import type { ReactNode } from 'react';
import type { RouteObject } from 'react-router';

/** A feature's screens, mounted by the app's route table. */
export type RouteTable = RouteObject[];

/**
 * A screen loaded when its route is first visited, so the first screen's script carries only what
 * it shows: `lazyScreen(() => import('./screens/HomePage'), (m) => <m.HomePage />)`.
 */
export function lazyScreen<M>(load: () => Promise<M>, render: (module: M) => ReactNode): Pick<RouteObject, 'lazy'> {
  return { lazy: async () => ({ element: render(await load()) }) };
}
