import type { RouteObject } from 'react-router';
import { describe, expect, it } from 'vitest';
import { featureRoutes } from './featureRoutes';
import type { RouteTables } from './routes';

/** Every full path a table serves, its index screens as the path of their parent. */
function pathsOf(routes: RouteObject[], parent = ''): string[] {
  return routes.flatMap((route) => {
    const path = route.index ? parent : [parent, route.path].filter(Boolean).join('/');
    const own = route.lazy || route.element ? [path] : [];
    return [...own, ...pathsOf(route.children ?? [], path)];
  });
}

describe("the app's route tables", () => {
  const owners = new Map<string, string[]>();
  for (const [table, routes] of Object.entries(featureRoutes) as [keyof RouteTables, RouteObject[]][])
    for (const path of pathsOf(routes)) owners.set(path, [...(owners.get(path) ?? []), table]);

  it('give each path one owner', () => {
    expect([...owners].filter(([, tables]) => tables.length > 1)).toEqual([]);
  });

  it.each([
    ['equipment/register', 'equipmentRoutes'],
    ['equipment', 'equipmentRoutes'],
    ['register/kit', 'registerRoutes'],
    ['edit/equipment/:id', 'editRoutes'],
  ])('%s belongs to %s', (path, table) => {
    expect(owners.get(path)).toEqual([table]);
  });
});
