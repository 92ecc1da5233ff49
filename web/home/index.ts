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
export { ItemTypesDocument, PackageTypesDocument, UsersDocument, EntityHistoryTypesDocument } from './api/lookups';
export { KitItemDocument, useKitItem } from './api/kitItem';
export { KitWithFilteredItemsDocument, useKitWithFilteredItems } from './api/kitWithFilteredItems';
export { KitDetails } from './details/KitDetails';
export { ItemDetails } from './details/ItemDetails';
export { KitItemPanel } from './details/KitItemPanel';
export { KitItemDetails } from './details/KitItemDetails';
export { KitItemDialog } from './details/KitItemDialog';
export { KitItemsBrowser } from './details/KitItemsBrowser';
export { itemFilterOptions } from './details/itemFilterOptions';
export type { KitRecord, KitItemRecord, ItemRecord } from './details/types';
export {
  ItemHistoriesDocument,
  KitHistoriesDocument,
  useEntityHistories,
  useItemHistories,
  useKitHistories,
} from './api/histories';
export { EntityHistoryDescriber } from './history/EntityHistoryDescriber';
export { EntityHistoryList, KitHistoryList } from './history/EntityHistoryList';
export { HistoryTable } from './history/HistoryTable';
export { HistoryDetailsDialog } from './history/HistoryDetailsDialog';
export { historyFilterOptions, historyOrderOptions } from './history/options';
export type { EntityHistory } from './history/types';
