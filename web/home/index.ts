// The one import point of the home screens, dashboard, detail views and histories.
export { homeRoutes, dashboardRoutes } from './routes';
export { HomePage } from './screens/HomePage';
export {
  InspectionSelectView,
  RegisterSelectView,
  ScheduleSelectView,
  StockOutputContainerSelectView,
  StockOutputSelectView,
  StockSelectView,
} from './screens/selectViews';
export { homeScreenOf, type CardDescription, type HomeScreenDescription } from './screens/homeScreens';
export { KitsWithLocationsDocument, useKitsWithLocations } from './api/kitsWithLocations';
export { useHomeCounters, countKits, type HomeCounters } from './components/useHomeCounters';
export { HomeCounterTile } from './components/HomeCounterTile';
export { DashboardDocument, useDashboardQuery, type DashboardAnswer } from './api/dashboard';
export { useDashboard } from './dashboard/useDashboard';
export { DashboardFormatter } from './dashboard/DashboardFormatter';
export { DashboardCard } from './dashboard/DashboardCard';
// The detail views and histories moved to the controls; they stay reachable from here too.
export {
  ItemTypesDocument,
  PackageTypesDocument,
  UsersDocument,
  EntityHistoryTypesDocument,
  KitItemDocument,
  useKitItem,
  KitWithFilteredItemsDocument,
  useKitWithFilteredItems,
  KitDetails,
  ItemDetails,
  KitItemPanel,
  KitItemDetails,
  KitItemDialog,
  KitItemsBrowser,
  itemFilterOptions,
  ItemHistoriesDocument,
  KitHistoriesDocument,
  useEntityHistories,
  useItemHistories,
  useKitHistories,
  EntityHistoryDescriber,
  EntityHistoryList,
  KitHistoryList,
  HistoryTable,
  HistoryDetailsDialog,
  historyFilterOptions,
  historyOrderOptions,
  type DetailKitRecord as KitRecord,
  type DetailKitItemRecord as KitItemRecord,
  type DetailItemRecord as ItemRecord,
  type EntityHistory,
} from '@web/controls';
