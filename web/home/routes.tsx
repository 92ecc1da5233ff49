import type { RouteTable } from '@web/foundation';
import { DashboardKitDetailsPage } from './dashboard/DashboardKitDetailsPage';
import { DashboardPage } from './dashboard/DashboardPage';
import { KitsInCleaningList, KitsInStockList, KitsInSurgeryList, SurgeriesDoneList } from './dashboard/lists';
import { HomePage } from './screens/HomePage';
import {
  InspectionSelectView,
  RegisterSelectView,
  ScheduleSelectView,
  StockOutputContainerSelectView,
  StockOutputSelectView,
  StockSelectView,
} from './screens/selectViews';

export const homeRoutes: RouteTable = [
  {
    path: 'home',
    children: [
      { index: true, element: <HomePage /> },
      { path: 'register-select-view', element: <RegisterSelectView /> },
      { path: 'stock-select-view', element: <StockSelectView /> },
      { path: 'stock-output-select-view', element: <StockOutputSelectView /> },
      { path: 'inspection-select-view', element: <InspectionSelectView /> },
      { path: 'schedule-select-view', element: <ScheduleSelectView /> },
      { path: 'schedule-select-view-home', element: <ScheduleSelectView onBackUrl="/home" /> },
      { path: 'stock-output-container-select-view', element: <StockOutputContainerSelectView /> },
    ],
  },
];

export const dashboardRoutes: RouteTable = [
  {
    path: 'dashboard',
    children: [
      { index: true, element: <DashboardPage /> },
      { path: 'surgeries-done', element: <SurgeriesDoneList /> },
      { path: 'kit-details', element: <DashboardKitDetailsPage /> },
      { path: 'kits-in-stock', element: <KitsInStockList /> },
      { path: 'kits-in-surgery', element: <KitsInSurgeryList /> },
      { path: 'kits-in-cleaning', element: <KitsInCleaningList /> },
    ],
  },
];
