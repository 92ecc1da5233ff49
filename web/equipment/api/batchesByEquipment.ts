import {
  listVariables,
  ListArguments,
  typedDocument,
  useServerQuery,
  type ListQueryVariables,
  type QueryOptionsOf,
} from '@web/foundation';
import { EquipmentBatchFields } from '@web/controls';
import type { BatchPage } from './types';

export type BatchesByEquipmentVariables = ListQueryVariables & { id: number };

export const BatchesByEquipmentDocument = typedDocument<BatchPage, BatchesByEquipmentVariables>(/* GraphQL */ `
  query BatchesByEquipmentWithPagination($id: Int!, ${listVariables}) {
    batchesByEquipmentWithPagination(id: $id, ${ListArguments}) {
      total
      list {
        ${EquipmentBatchFields}
        equipment { id name }
        equipmentBatchKits { id }
        equipmentBatchItems { id }
      }
    }
  }
`);

export const useBatchesByEquipment = (
  variables: BatchesByEquipmentVariables,
  options?: QueryOptionsOf<typeof BatchesByEquipmentDocument>,
) => useServerQuery(BatchesByEquipmentDocument, variables, options);
