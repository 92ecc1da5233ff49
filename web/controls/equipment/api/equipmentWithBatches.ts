import {
  EquipmentFields,
  ItemFieldsWithState,
  KitFieldsWithState,
  typedDocument,
  useServerQuery,
  type QueryOptionsOf,
} from '@web/foundation';
import { EquipmentBatchFields, type EquipmentWithBatches } from '../records';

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

/** The equipment with its batches; without an include of its own the server's default is asked. */
export const useEquipmentWithBatches = (
  { id, batchInclude }: { id: number; batchInclude?: Record<string, unknown> },
  options?: QueryOptionsOf<typeof EquipmentWithBatchesDocument>,
) => useServerQuery(EquipmentWithBatchesDocument, { id, batchInclude: batchInclude ?? {} }, options);
