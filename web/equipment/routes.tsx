import { lazyScreen, type RouteTable } from '@web/foundation';
import type { RouteObject } from 'react-router';

/**
 * The autoclave screens, "/equipment/register" among them. The registration feature draws that
 * screen (its form is the one the edit uses), so the app hands it in: one table owns every path.
 */
export function equipmentRouteTable(registerScreen?: Pick<RouteObject, 'lazy' | 'element'>): RouteTable {
  return [
    {
      path: 'equipment',
      children: [...(registerScreen ? [{ path: 'register', ...registerScreen }] : []), ...equipmentScreens],
    },
  ];
}

const equipmentScreens: RouteObject[] = [
  {
    index: true,
    ...lazyScreen(
      () => import('./screens/EquipmentListPage'),
      (m) => <m.EquipmentListPage />,
    ),
  },
  {
    path: 'details/:id',
    ...lazyScreen(
      () => import('./screens/EquipmentDetailsPage'),
      (m) => <m.EquipmentDetailsPage />,
    ),
  },
  {
    path: 'link/:batchId?',
    ...lazyScreen(
      () => import('./screens/LinkPages'),
      (m) => <m.AutoclaveLinkPage />,
    ),
  },
  {
    path: 'link-select-view',
    ...lazyScreen(
      () => import('./screens/LinkPages'),
      (m) => <m.LinkSelectView />,
    ),
  },
  {
    path: 'link-test-routine/:batchId?/:testRoutineId?',
    ...lazyScreen(
      () => import('./screens/LinkPages'),
      (m) => <m.TestRoutineLinkPage />,
    ),
  },
  {
    path: 'batch-details/:id/:batchId',
    ...lazyScreen(
      () => import('./screens/BatchDetailsPage'),
      (m) => <m.BatchDetailsPage />,
    ),
  },
  {
    path: 'success-flow/:id/:batchId',
    ...lazyScreen(
      () => import('./screens/ClosingFlows'),
      (m) => <m.SuccessFlowPage />,
    ),
  },
  {
    path: 'failure-flow/:id/:batchId',
    ...lazyScreen(
      () => import('./screens/ClosingFlows'),
      (m) => <m.FailureFlowPage />,
    ),
  },
  {
    path: 'history',
    ...lazyScreen(
      () => import('./components/BatchHistoryLists'),
      (m) => <m.BatchHistoryPage />,
    ),
  },
];

export const equipmentRoutes: RouteTable = equipmentRouteTable();
