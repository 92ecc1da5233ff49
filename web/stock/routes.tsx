import { Navigate } from 'react-router';
import { lazyScreen, type RouteTable } from '@web/foundation';

const input = () => import('./screens/StockInputFlow');
const single = () => import('./screens/SingleOutputFlow');
const scheduledList = () => import('./screens/ScheduledOutputPage');
const scheduled = () => import('./screens/ScheduledOutputFlow');
const containers = () => import('./screens/ContainerOutputFlow');
const lists = () => import('./screens/StockListPages');
const views = () => import('./screens/StockViewPages');

/** Material arriving in the arsenal. */
export const stockInputRoutes: RouteTable = [
  { path: 'stock-input', ...lazyScreen(input, (m) => <m.StockInputFlow />) },
];

/** Material leaving the arsenal: for a surgery, in containers or not, or singly to the second store. */
export const stockOutputRoutes: RouteTable = [
  { path: 'stock-output', element: <Navigate to="/home/stock-output-select-view" replace /> },
  {
    path: 'stock-output-container-steps/:id/:entityCount',
    ...lazyScreen(containers, (m) => <m.ContainerOutputFlow />),
  },
  { path: 'stock-scheduled-output', ...lazyScreen(scheduledList, (m) => <m.ScheduledOutputPage />) },
  {
    path: 'stock-scheduled-output-steps/:id/:entityCount',
    ...lazyScreen(scheduled, (m) => <m.ScheduledOutputFlow />),
  },
  { path: 'stock-single-output', ...lazyScreen(single, (m) => <m.SingleOutputFlow />) },
];

/** The arsenal's kit and item lists. */
export const stockListRoutes: RouteTable = [
  { path: 'stock-list/kits', ...lazyScreen(lists, (m) => <m.KitStockListRoute />) },
  { path: 'stock-list/items', ...lazyScreen(lists, (m) => <m.ItemStockListRoute />) },
  { path: 'stock-list-light/kits', ...lazyScreen(lists, (m) => <m.KitStockListRoute light />) },
  { path: 'stock-list-light/items', ...lazyScreen(lists, (m) => <m.ItemStockListRoute light />) },
];

/** The stock query by QR code and the detail views it opens. */
export const stockViewRoutes: RouteTable = [
  {
    path: 'stock-view',
    children: [
      { index: true, ...lazyScreen(views, (m) => <m.StockQueryPage />) },
      { path: 'item/:id', ...lazyScreen(views, (m) => <m.StockItemView />) },
      { path: 'kit/:id', ...lazyScreen(views, (m) => <m.StockKitView />) },
      { path: 'kit-item/:id', ...lazyScreen(views, (m) => <m.StockKitItemView />) },
    ],
  },
];
