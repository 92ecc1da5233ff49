import {
  EntityType,
  ItemFields,
  KitFields,
  KitItemFields,
  ListArguments,
  listVariables,
  useServerQuery,
  type ServerQueryOptions,
} from '@web/foundation';
import type { EntityHistory } from '../history/types';

const EntityHistoryFields = `
  id
  isSuccess
  oldData
  newData
  entityType
  entityId
  createdAt
  historyType { id code name color description }
  createdByUser { id name photo }
`;

export const KitHistoriesDocument = /* GraphQL */ `
  query KitHistories(${listVariables}) {
    entityHistories(${ListArguments}) {
      ${EntityHistoryFields}
      kit {
        ${KitFields}
        kitItems { ${KitItemFields} }
      }
    }
  }
`;

export const ItemHistoriesDocument = /* GraphQL */ `
  query ItemHistories(${listVariables}) {
    entityHistories(${ListArguments}) {
      ${EntityHistoryFields}
      item { ${ItemFields} }
    }
  }
`;

export interface HistoryListVariables {
  orderBy?: Record<string, unknown>;
  where?: Record<string, unknown>;
}

/** The whole history in one answer: no skip or take; the search text stays on the page. */
export function useEntityHistories(
  id: number,
  entityType: EntityType,
  document: string,
  variables: HistoryListVariables = {},
  options?: ServerQueryOptions<EntityHistory[]>,
) {
  const { name: _search, ...where } = variables.where ?? {};
  return useServerQuery<EntityHistory[]>(
    document,
    { orderBy: variables.orderBy, where: { ...where, entityType, entityId: id } },
    options,
  );
}

export function useKitHistories(
  id: number,
  variables?: HistoryListVariables,
  options?: ServerQueryOptions<EntityHistory[]>,
) {
  return useEntityHistories(id, EntityType.KIT, KitHistoriesDocument, variables, options);
}

export function useItemHistories(
  id: number,
  variables?: HistoryListVariables,
  options?: ServerQueryOptions<EntityHistory[]>,
) {
  return useEntityHistories(id, EntityType.ITEM, ItemHistoriesDocument, variables, options);
}
