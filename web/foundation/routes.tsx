// The two branches of the page's router. Each subsystem adds its screens through its route table.
import type { RouteObject } from 'react-router';
import { createBrowserRouter } from 'react-router';
import { NotFoundPage, RouteErrorPage } from './error-pages';
import { AppLayout, PublicLayout } from './layouts';

export type RouteTable = RouteObject[];

export const notFoundRoutes: RouteTable = [{ path: '*', element: <NotFoundPage /> }];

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
  purgeCmeRoutes: RouteTable;
  signInRoutes: RouteTable;
}

export interface RouteLayouts {
  appLayout?: React.ReactNode;
  publicLayout?: React.ReactNode;
  errorElement?: React.ReactNode;
  notFoundPage?: React.ReactNode;
}

/** The signed-in branch at the root and the public pure-layout branch, in the fixed order. */
export function appRoutes(tables: Partial<RouteTables>, layouts: RouteLayouts = {}): RouteObject[] {
  const t = (name: keyof RouteTables) => tables[name] ?? [];
  const errorElement = layouts.errorElement ?? <RouteErrorPage />;
  return [
    {
      path: '',
      element: layouts.appLayout ?? <AppLayout />,
      errorElement,
      children: [
        ...t('equipmentRoutes'),
        ...t('complianceRoutes'),
        ...t('configurationRoutes'),
        ...t('registerRoutes'),
        ...t('dashboardRoutes'),
        ...t('editRoutes'),
        ...t('homeRoutes'),
        ...t('inspectionRoutes'),
        ...t('manualLabelRoutes'),
        ...t('stockInputRoutes'),
        ...t('stockListRoutes'),
        ...t('stockOutputRoutes'),
        ...t('stockViewRoutes'),
        ...t('surgeryCenterRoutes'),
        ...t('surgeryRoomRoutes'),
        ...t('surgeryRoutes'),
        ...t('supportRoutes'),
        ...t('purgeCmeRoutes'),
      ],
    },
    {
      element: layouts.publicLayout ?? <PublicLayout />,
      errorElement,
      children: [
        ...t('signInRoutes'),
        ...(layouts.notFoundPage ? [{ path: '*', element: layouts.notFoundPage }] : notFoundRoutes),
      ],
    },
  ];
}

export function createAppRouter(tables: Partial<RouteTables>, layouts?: RouteLayouts) {
  return createBrowserRouter(appRoutes(tables, layouts));
}
