import {
  EquipmentFields,
  ItemFieldsWithState,
  KitFieldsWithState,
  typedDocument,
  useServerQuery,
  type QueryOptionsOf,
} from '@web/foundation';
import type { EquipmentRecord } from './records';

export const EquipmentBatchFields = `
  id
  batch
  startDate
  endDate
  expirationDate
  status
  createdAt
  isCycleFinished
  testRoutine { id name }
`;

export const EquipmentDocument = typedDocument<
  EquipmentRecord | null,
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
  options?: QueryOptionsOf<typeof EquipmentDocument>,
) => useServerQuery(EquipmentDocument, { id, batchInclude: batchInclude ?? {} }, options);
