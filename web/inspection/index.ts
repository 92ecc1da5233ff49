// The one import point of the inspection feature. The blocks other features share (reader, read
// panel, scale, printers, verdict) live in the controls.
export { inspectionRoutes } from './routes';
export { InspectionKitPrintTagDocument, useInspectionKitPrintTag, type PrintedTag } from './api/inspectionKitPrintTag';
export { InspectionItemPrintTagDocument, useInspectionItemPrintTag } from './api/inspectionItemPrintTag';
export { KitTag, qrPicture, TAG_WIDTH, TAG_HEIGHT, type KitTagProps } from './components/KitTag';
export { KitSheet, KitSheetItemsTable, sheetRows, SINGLE_COLUMN_ITEMS } from './components/KitSheet';
export { PlaceOnScaleStep, PLACE_ON_SCALE_MIN_INTERVAL_MS } from './components/PlaceOnScaleStep';
export { PrintTagStep, BatchPrintStep, RECORD_PRINT_DELAY_MS } from './components/PrintTagStep';
export { ListPrintView, LIST_PRINT_DELAY_MS } from './components/ListPrintView';
export { InspectionDoneStep } from './components/InspectionDoneStep';
export { materialsOf, kindOf, kindOfShared, type PrintMaterial } from './components/materials';
