import {
  EquipmentFields,
  listVariables,
  ListArguments,
  typedDocument,
  useServerQuery,
  type ListQueryVariables,
  type QueryOptionsOf,
} from '@web/foundation';
import { EquipmentBatchFields } from '@web/controls';
import type { BatchPage } from './types';

export const EquipmentBatchesWithPaginationDocument = typedDocument<BatchPage, ListQueryVariables>(/* GraphQL */ `
  query EquipmentBatchesWithPagination(${listVariables}) {
    equipmentBatchesWithPagination(${ListArguments}) {
      total
      list {
        ${EquipmentBatchFields}
        testTypeId
        equipmentId
        reason
        isSuccess
        equipment { ${EquipmentFields} }
        equipmentBatchItems { id }
        equipmentBatchKits { id }
      }
    }
  }
`);

export const useEquipmentBatchesWithPagination = (
  variables: ListQueryVariables,
  options?: QueryOptionsOf<typeof EquipmentBatchesWithPaginationDocument>,
) => useServerQuery(EquipmentBatchesWithPaginationDocument, variables, options);
