import type { RouteTable } from '@web/foundation';

/**
 * The inspection flows' routes (inspection-qrcode, inspection-full, inspection-light,
 * inspection-batch) join this table as their screens arrive; the blocks they are built from are here.
 */
export const inspectionRoutes: RouteTable = [];
