import {
  EquipmentFields,
  ItemFieldsWithState,
  KitFieldsWithState,
  typedDocument,
  useServerQuery,
  type QueryOptionsOf,
} from '@web/foundation';
import { EquipmentBatchFields } from './fields';
import type { EquipmentWithBatches } from './types';

export const EquipmentWithBatchesDocument = typedDocument<
  EquipmentWithBatches | null,
  { id: number; batchInclude: Record<string, unknown> }
>(/* GraphQL */ `
  query Equipment($id: Int!, $batchInclude: JSON) {
    equipment(id: $id, batchInclude: $batchInclude) {
      ${EquipmentFields}
      equipmentBatches {
        ${EquipmentBatchFields}
        equipmentBatchKits { id sequence kit { ${KitFieldsWithState} } }
        equipmentBatchItems { id sequence item { ${ItemFieldsWithState} } }
      }
    }
  }
`);

/** Only the newest batch: its materials are the ones the details page shows. */
export const LATEST_BATCH = { orderBy: { createdAt: 'desc' }, take: 1 };

export const useEquipmentWithBatches = (
  { id, batchInclude }: { id: number; batchInclude?: Record<string, unknown> },
  options?: QueryOptionsOf<typeof EquipmentWithBatchesDocument>,
) => useServerQuery(EquipmentWithBatchesDocument, { id, batchInclude: batchInclude ?? {} }, options);
