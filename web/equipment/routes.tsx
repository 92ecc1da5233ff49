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
        path: 'history',
        ...lazyScreen(
          () => import('./components/BatchHistoryLists'),
          (m) => <m.BatchHistoryPage />,
        ),
      },
    ],
  },
];
