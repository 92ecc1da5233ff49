// One item with its linked items, filtered and ordered by the server, for the item's stock panel.
import { ItemFields, typedDocument, useServerQuery, type QueryOptionsOf } from '@web/foundation';
import type { DetailItemRecord } from '@web/controls';

export interface LinkedItemRecord {
  id: number;
  name?: string | null;
  description?: string | null;
  supplier?: string | null;
  doctor?: string | null;
  photo?: string | null;
  barcode?: string | null;
}

export interface ItemWithLinkedItems extends DetailItemRecord {
  id: number;
  barcode?: string | null;
  linkedItem?: { items?: LinkedItemRecord[] | null } | null;
}

export interface ItemWithFilteredLinkedItemsVariables {
  id: number;
  whereLinkedItems?: Record<string, unknown>;
  orderLinkedItems?: Record<string, unknown>;
}

export const ItemWithFilteredLinkedItemsDocument = typedDocument<
  ItemWithLinkedItems | null,
  ItemWithFilteredLinkedItemsVariables
>(/* GraphQL */ `
  query ItemWithFilteredLinkedItems($id: Int!, $whereLinkedItems: JSON, $orderLinkedItems: JSON) {
    itemWithFilteredLinkedItems(id: $id, whereLinkedItems: $whereLinkedItems, orderLinkedItems: $orderLinkedItems) {
      ${ItemFields}
    }
  }
`);

export const useItemWithFilteredLinkedItems = (
  variables: ItemWithFilteredLinkedItemsVariables,
  options?: QueryOptionsOf<typeof ItemWithFilteredLinkedItemsDocument>,
) => useServerQuery(ItemWithFilteredLinkedItemsDocument, variables, options);
