import {
  EntityType,
  ItemFields,
  KitFields,
  KitItemFields,
  ListArguments,
  listVariables,
  typedDocument,
  useServerQuery,
  type ListQueryVariables,
  type QueryOptionsOf,
} from '@web/foundation';
import type { EntityHistory } from '../types';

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

export const KitHistoriesDocument = typedDocument<EntityHistory[], ListQueryVariables>(/* GraphQL */ `
  query KitHistories(${listVariables}) {
    entityHistories(${ListArguments}) {
      ${EntityHistoryFields}
      kit {
        ${KitFields}
        kitItems { ${KitItemFields} }
      }
    }
  }
`);

export const ItemHistoriesDocument = typedDocument<EntityHistory[], ListQueryVariables>(/* GraphQL */ `
  query ItemHistories(${listVariables}) {
    entityHistories(${ListArguments}) {
      ${EntityHistoryFields}
      item { ${ItemFields} }
    }
  }
`);

export type HistoriesDocument = typeof KitHistoriesDocument;

export interface HistoryListVariables {
  orderBy?: Record<string, unknown>;
  where?: Record<string, unknown>;
}

/** The whole history in one answer: no skip or take; the search text stays on the page. */
export function entityHistoryVariables(
  id: number,
  entityType: EntityType,
  variables: HistoryListVariables = {},
): ListQueryVariables {
  const { name: _search, ...where } = variables.where ?? {};
  return { orderBy: variables.orderBy, where: { ...where, entityType, entityId: id } };
}

export function useEntityHistories(
  id: number,
  entityType: EntityType,
  document: HistoriesDocument,
  variables: HistoryListVariables = {},
  options?: QueryOptionsOf<HistoriesDocument>,
) {
  return useServerQuery(document, entityHistoryVariables(id, entityType, variables), options);
}

export function useKitHistories(
  id: number,
  variables?: HistoryListVariables,
  options?: QueryOptionsOf<HistoriesDocument>,
) {
  return useEntityHistories(id, EntityType.KIT, KitHistoriesDocument, variables, options);
}

export function useItemHistories(
  id: number,
  variables?: HistoryListVariables,
  options?: QueryOptionsOf<HistoriesDocument>,
) {
  return useEntityHistories(id, EntityType.ITEM, ItemHistoriesDocument, variables, options);
}
