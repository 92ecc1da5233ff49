import { KitFieldsWithState, KitItemsField, typedDocument, useServerQuery, type QueryOptionsOf } from '@web/foundation';
import type { KitRecord } from '../types';

export interface KitWithFilteredItemsVariables {
  id: number;
  whereKitItems?: Record<string, unknown>;
  orderKitItems?: Record<string, unknown>;
}

export const KitWithFilteredItemsDocument = typedDocument<
  KitRecord | null,
  KitWithFilteredItemsVariables
>(/* GraphQL */ `
  query KitWithFilteredItems($id: Int!, $whereKitItems: JSON, $orderKitItems: JSON) {
    kitWithFilteredItems(id: $id, whereKitItems: $whereKitItems, orderKitItems: $orderKitItems) {
      ${KitFieldsWithState}
      ${KitItemsField}
    }
  }
`);

export function useKitWithFilteredItems(
  variables: KitWithFilteredItemsVariables,
  options?: QueryOptionsOf<typeof KitWithFilteredItemsDocument>,
) {
  return useServerQuery(KitWithFilteredItemsDocument, variables, options);
}
