// The page's route table: the frame's two layouts and every feature's screens.
import { setScreenPreloader, type RouteTable } from '@web/foundation';
import { NotFoundPage, PublicLayout, RouteErrorPage, SignedInGate } from '@web/frame';
import { equipmentRouteTable } from '@web/equipment/routes';
import { dashboardRoutes, homeRoutes } from '@web/home/routes';
import { inspectionRoutes } from '@web/inspection/routes';
import {
  complianceRoutes,
  configurationRoutes,
  demonstrationRoutes,
  manualLabelRoutes,
  supportRoutes,
} from '@web/periphery/routes';
import { editRoutes, equipmentRegisterScreen, registerRoutes } from '@web/registration/routes';
import { signInRoutes } from '@web/signin/routes';
import { purgeCmeRoutes, surgeryCenterRoutes, surgeryRoomRoutes, surgeryRoutes } from '@web/surgery/routes';
import { stockInputRoutes, stockListRoutes, stockOutputRoutes, stockViewRoutes } from '@web/stock/routes';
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

// A feature mounts here with one line.
export const featureRoutes: Partial<RouteTables> = {
  signInRoutes,
  homeRoutes,
  dashboardRoutes,
  inspectionRoutes,
  registerRoutes,
  editRoutes,
  surgeryRoutes,
  surgeryCenterRoutes,
  surgeryRoomRoutes,
  purgeCmeRoutes,
  equipmentRoutes: equipmentRouteTable(equipmentRegisterScreen),
  stockInputRoutes,
  stockListRoutes,
  stockOutputRoutes,
  stockViewRoutes,
  configurationRoutes,
  manualLabelRoutes,
  complianceRoutes,
  supportRoutes,
  demonstrationRoutes,
};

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

/** The signed-in branch at the root and the public branch, which ends with the not-found page. */
export function appRoutes(tables: Partial<RouteTables> = featureRoutes): RouteObject[] {
  return [
    {
      path: '',
      element: <SignedInGate />,
      errorElement: <RouteErrorPage />,
      hydrateFallbackElement: firstLoad,
      children: signedInTables.flatMap((name) => tables[name] ?? []),
    },
    {
      element: <PublicLayout />,
      errorElement: <RouteErrorPage />,
      hydrateFallbackElement: firstLoad,
      children: [...(tables.signInRoutes ?? []), { path: '*', element: <NotFoundPage /> }],
    },
  ];
}

export function createAppRouter(tables?: Partial<RouteTables>) {
  const routes = appRoutes(tables);
  // A screen's code is a module: loading it once here makes the router's own load of it instant.
  setScreenPreloader((path) => {
    for (const { route } of matchRoutes(routes, path) ?? [])
      if (typeof route.lazy === 'function') void Promise.resolve(route.lazy()).catch(() => undefined);
  });
  return createBrowserRouter(routes);
}
