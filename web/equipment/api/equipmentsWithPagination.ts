import {
  EquipmentFields,
  listVariables,
  ListArguments,
  typedDocument,
  useServerQuery,
  type ListQueryVariables,
  type QueryOptionsOf,
} from '@web/foundation';
import type { EquipmentPage } from './types';

export const EquipmentsWithPaginationDocument = typedDocument<EquipmentPage, ListQueryVariables>(/* GraphQL */ `
  query EquipmentsWithPagination(${listVariables}) {
    equipmentsWithPagination(${ListArguments}) {
      total
      list { ${EquipmentFields} }
    }
  }
`);

export const useEquipmentsWithPagination = (
  variables: ListQueryVariables,
  options?: QueryOptionsOf<typeof EquipmentsWithPaginationDocument>,
) => useServerQuery(EquipmentsWithPaginationDocument, variables, options);
