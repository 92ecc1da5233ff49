// The arsenal's paged kit and item lists, and the deletion of a kit or an item from them.
import {
  IdName,
  ItemFieldsWithState,
  KitFieldsWithState,
  listVariables,
  typedDocument,
  useServerMutation,
  type ListQueryVariables,
  type MutationOptionsOf,
  type PagedList,
} from '@web/foundation';
import type { MaterialRecord } from '@web/controls';

export const KitsWithPaginationDocument = typedDocument<PagedList<MaterialRecord>, ListQueryVariables>(/* GraphQL */ `
  query KitsWithPagination(${listVariables}) {
    kitsWithPagination(skip: $skip, take: $take, orderBy: $orderBy, where: $where) {
      total
      list {
        ${KitFieldsWithState}
        kitItems { id name photo }
      }
    }
  }
`);

export const ItemsWithPaginationDocument = typedDocument<PagedList<MaterialRecord>, ListQueryVariables>(/* GraphQL */ `
    query ItemsWithPagination(${listVariables}) {
      itemsWithPagination(skip: $skip, take: $take, orderBy: $orderBy, where: $where) {
        total
        list {
          ${ItemFieldsWithState}
        }
      }
    }
  `);

export const DeleteKitDocument = typedDocument<{ id: number; name?: string | null }, { id: number }>(/* GraphQL */ `
  mutation DeleteKit($id: Int!) {
    deleteKit(id: $id) {
      ${IdName}
    }
  }
`);

export const DeleteItemDocument = typedDocument<{ id: number; name?: string | null }, { id: number }>(/* GraphQL */ `
  mutation DeleteItem($id: Int!) {
    deleteItem(id: $id) {
      ${IdName}
    }
  }
`);

export const useDeleteKit = (options?: MutationOptionsOf<typeof DeleteKitDocument>) =>
  useServerMutation(DeleteKitDocument, options);
export const useDeleteItem = (options?: MutationOptionsOf<typeof DeleteItemDocument>) =>
  useServerMutation(DeleteItemDocument, options);
