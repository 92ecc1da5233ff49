import { lazyScreen, type RouteTable } from '@web/foundation';

const pages = () => import('./screens/InspectionPages');

/** The four inspections, each a page of its own steps. */
export const inspectionRoutes: RouteTable = [
  { path: 'inspection-qrcode', ...lazyScreen(pages, (m) => <m.QRCodeInspectionPage />) },
  { path: 'inspection-full', ...lazyScreen(pages, (m) => <m.FullInspectionPage />) },
  { path: 'inspection-light', ...lazyScreen(pages, (m) => <m.LightInspectionPage />) },
  { path: 'inspection-batch', ...lazyScreen(pages, (m) => <m.BatchInspectionPage />) },
];
