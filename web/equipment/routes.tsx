import { lazyScreen, type RouteTable } from '@web/foundation';

/** The autoclave screens; the equipment's registration is mounted beside them by the app. */
export const equipmentRoutes: RouteTable = [
  {
    path: 'equipment',
    children: [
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
    ],
  },
];
