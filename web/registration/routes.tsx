import { lazyScreen, type RouteTable } from '@web/foundation';

/** The register screens; the equipment's sits beside them under its own path. */
export const registerRoutes: RouteTable = [
  {
    path: 'register',
    children: [
      {
        path: 'item',
        ...lazyScreen(
          () => import('./screens/ItemRegisterPage'),
          (m) => <m.ItemRegisterPage />,
        ),
      },
      {
        path: 'kit',
        ...lazyScreen(
          () => import('./screens/KitRegisterPage'),
          (m) => <m.KitRegisterPage />,
        ),
      },
    ],
  },
  {
    path: 'equipment/register',
    ...lazyScreen(
      () => import('./screens/EquipmentRegisterPage'),
      (m) => <m.EquipmentRegisterPage />,
    ),
  },
];

export const editRoutes: RouteTable = [{ path: 'edit', children: [] }];
