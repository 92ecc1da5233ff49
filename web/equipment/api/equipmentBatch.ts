import {
  EquipmentFields,
  ItemFieldsWithState,
  KitFieldsWithState,
  KitItemsField,
  typedDocument,
  useServerQuery,
  type QueryOptionsOf,
} from '@web/foundation';
import { EquipmentBatchFields } from '@web/controls';
import type { EquipmentBatch } from './types';

export const EquipmentBatchDocument = typedDocument<EquipmentBatch | null, { id: number }>(/* GraphQL */ `
  query EquipmentBatch($id: Int!) {
    equipmentBatch(id: $id) {
      ${EquipmentBatchFields}
      previousBatchId
      reason
      isSuccess
      isRetried
      equipment { ${EquipmentFields} }
      equipmentBatchKits { id sequence kit { ${KitFieldsWithState} ${KitItemsField} } }
      equipmentBatchItems { id sequence item { ${ItemFieldsWithState} } }
    }
  }
`);

export const useEquipmentBatch = (variables: { id: number }, options?: QueryOptionsOf<typeof EquipmentBatchDocument>) =>
  useServerQuery(EquipmentBatchDocument, variables, options);
