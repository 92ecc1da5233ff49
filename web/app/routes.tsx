// The page's route table: the frame's two layouts and every feature's screens.
import { setScreenPreloader, type RouteTable } from '@web/foundation';
import { NotFoundPage, PublicLayout, RouteErrorPage, SignedInGate } from '@web/frame';
import { signInRoutes } from '@web/signin/routes';
import type { ReactNode } from 'react';
import { createBrowserRouter, matchRoutes, type RouteObject } from 'react-router';

/** The route tables of the features, in the order the signed-in branch lists them. */
export interface RouteTables {
  equipmentRoutes: RouteTable;
  complianceRoutes: RouteTable;
  configurationRoutes: RouteTable;
  registerRoutes: RouteTable;
  dashboardRoutes: RouteTable;
  editRoutes: RouteTable;
  homeRoutes: RouteTable;
  inspectionRoutes: RouteTable;
  manualLabelRoutes: RouteTable;
  stockInputRoutes: RouteTable;
  stockListRoutes: RouteTable;
  stockOutputRoutes: RouteTable;
  stockViewRoutes: RouteTable;
  surgeryCenterRoutes: RouteTable;
  surgeryRoomRoutes: RouteTable;
  surgeryRoutes: RouteTable;
  supportRoutes: RouteTable;
  demonstrationRoutes: RouteTable;
  purgeCmeRoutes: RouteTable;
  signInRoutes: RouteTable;
}

const signedInTables: (keyof RouteTables)[] = [
  'equipmentRoutes',
  'complianceRoutes',
  'configurationRoutes',
  'registerRoutes',
  'dashboardRoutes',
  'editRoutes',
  'homeRoutes',
  'inspectionRoutes',
  'manualLabelRoutes',
  'stockInputRoutes',
  'stockListRoutes',
  'stockOutputRoutes',
  'stockViewRoutes',
  'surgeryCenterRoutes',
  'surgeryRoomRoutes',
  'surgeryRoutes',
  'supportRoutes',
  'demonstrationRoutes',
  'purgeCmeRoutes',
];

// While a load's first screen fetches its script nothing is drawn, as the router does by default;
// said here, so the router does not warn about it at every such load.
const firstLoad = <></>;

function signedInBranch(tables: Partial<RouteTables>): RouteObject {
  return {
    path: '',
    element: <SignedInGate />,
    errorElement: <RouteErrorPage />,
    hydrateFallbackElement: firstLoad,
    children: signedInTables.flatMap((name) => tables[name] ?? []),
  };
}

function publicBranch(tables: Partial<RouteTables>): RouteObject {
  return {
    element: <PublicLayout />,
    errorElement: <RouteErrorPage />,
    hydrateFallbackElement: firstLoad,
    children: [...(tables.signInRoutes ?? []), { path: '*', element: <NotFoundPage /> }],
  };
}

/** The signed-in branch at the root and the public branch, which ends with the not-found page. */
export function appRoutes(tables?: Partial<RouteTables>): RouteObject[] {
  // Without tables of its own, the page knows the public screens from the start and the signed-in
  // branch once it is first asked for (createAppRouter).
  if (!tables) return [publicBranch({ signInRoutes })];
  return [signedInBranch(tables), publicBranch(tables)];
}

// The signed-in screens' tables are a script of their own: the sign-in screen does without them.
let signedInLoad: Promise<RouteObject> | undefined;
export function loadSignedInBranch(): Promise<RouteObject> {
  signedInLoad ??= import('./featureRoutes').then((m) => signedInBranch(m.featureRoutes));
  // A failed load is tried again at the next navigation.
  signedInLoad.catch(() => (signedInLoad = undefined));
  return signedInLoad;
}

/**
 * Gives a route loaded ahead what its load gave, as the router does on a visit: a route still lazy
 * makes the router's first visit wait for its load and draw a loading state first, though the code
 * is in. The routes the router lists are the ones it navigates by.
 */
function settleLazy(route: RouteObject, loaded: RouteObject) {
  if (typeof route.lazy !== 'function') return;
  const target = route as Record<string, unknown>;
  for (const [key, value] of Object.entries(loaded))
    if (value !== undefined && target[key] === undefined) target[key] = value;
  route.hasErrorBoundary = Boolean(route.hasErrorBoundary || route.errorElement != null);
  route.lazy = undefined;
}

export function createAppRouter(tables?: Partial<RouteTables>) {
  let discovered = Boolean(tables);
  const router = createBrowserRouter(appRoutes(tables), {
    // A path the public screens do not serve, but for the not-found page, may be a signed-in one: the
    // router asks here before it decides, and matches again once the branch is in.
    patchRoutesOnNavigation: async ({ patch }) => {
      if (discovered) return;
      const branch = await loadSignedInBranch();
      if (discovered) return;
      discovered = true;
      patch(null, [branch]);
    },
  });
  // A screen's code is a module: loading it once here makes the router's own load of it instant.
  // The screen at the path (the deepest route's) is given back, to be drawn ahead out of sight.
  setScreenPreloader(async (path) => {
    let screen: ReactNode;
    for (const { route } of matchRoutes(router.routes, path) ?? []) {
      if (typeof route.lazy === 'function') {
        const loaded = (await Promise.resolve(route.lazy()).catch(() => undefined)) as RouteObject | undefined;
        if (loaded) settleLazy(route, loaded);
        screen = loaded?.element ?? screen;
      } else screen = route.element ?? screen;
    }
    return screen;
  });
  return router;
}
