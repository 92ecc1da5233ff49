import { lazyScreen, type RouteTable } from '@web/foundation';

/** The item and kit register screens. */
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
];

/** The equipment's registration screen; its path, "/equipment/register", is the equipment table's. */
export const equipmentRegisterScreen = lazyScreen(
  () => import('./screens/EquipmentRegisterPage'),
  (m) => <m.EquipmentRegisterPage />,
);

/** The edit screens of a record already on the server, by its id. */
export const editRoutes: RouteTable = [
  {
    path: 'edit',
    children: [
      {
        path: 'item/:id',
        ...lazyScreen(
          () => import('./screens/ItemEditPage'),
          (m) => <m.ItemEditPage />,
        ),
      },
      {
        path: 'kit/:id',
        ...lazyScreen(
          () => import('./screens/KitEditPage'),
          (m) => <m.KitEditPage />,
        ),
      },
      {
        path: 'equipment/:id',
        ...lazyScreen(
          () => import('./screens/EquipmentEditPage'),
          (m) => <m.EquipmentEditPage />,
        ),
      },
    ],
  },
];
