import { lazyScreen, type RouteTable } from '@web/foundation';

const selectViews = () => import('./screens/selectViews');
const lists = () => import('./dashboard/lists');

export const homeRoutes: RouteTable = [
  {
    path: 'home',
    children: [
      {
        index: true,
        ...lazyScreen(
          () => import('./screens/HomePage'),
          (m) => <m.HomePage />,
        ),
      },
      { path: 'register-select-view', ...lazyScreen(selectViews, (m) => <m.RegisterSelectView />) },
      { path: 'stock-select-view', ...lazyScreen(selectViews, (m) => <m.StockSelectView />) },
      { path: 'stock-output-select-view', ...lazyScreen(selectViews, (m) => <m.StockOutputSelectView />) },
      { path: 'inspection-select-view', ...lazyScreen(selectViews, (m) => <m.InspectionSelectView />) },
      { path: 'schedule-select-view', ...lazyScreen(selectViews, (m) => <m.ScheduleSelectView />) },
      {
        path: 'schedule-select-view-home',
        ...lazyScreen(selectViews, (m) => <m.ScheduleSelectView onBackUrl="/home" />),
      },
      {
        path: 'stock-output-container-select-view',
        ...lazyScreen(selectViews, (m) => <m.StockOutputContainerSelectView />),
      },
    ],
  },
];

export const dashboardRoutes: RouteTable = [
  {
    path: 'dashboard',
    children: [
      {
        index: true,
        ...lazyScreen(
          () => import('./dashboard/DashboardPage'),
          (m) => <m.DashboardPage />,
        ),
      },
      { path: 'surgeries-done', ...lazyScreen(lists, (m) => <m.SurgeriesDoneList />) },
      {
        path: 'kit-details',
        ...lazyScreen(
          () => import('./dashboard/DashboardKitDetailsPage'),
          (m) => <m.DashboardKitDetailsPage />,
        ),
      },
      { path: 'kits-in-stock', ...lazyScreen(lists, (m) => <m.KitsInStockList />) },
      { path: 'kits-in-surgery', ...lazyScreen(lists, (m) => <m.KitsInSurgeryList />) },
      { path: 'kits-in-cleaning', ...lazyScreen(lists, (m) => <m.KitsInCleaningList />) },
    ],
  },
];
