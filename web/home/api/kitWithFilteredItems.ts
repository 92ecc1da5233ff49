import { KitFieldsWithState, KitItemsField, useServerQuery, type ServerQueryOptions } from '@web/foundation';
import type { KitRecord } from '../details/types';

export const KitWithFilteredItemsDocument = /* GraphQL */ `
  query KitWithFilteredItems($id: Int!, $whereKitItems: JSON, $orderKitItems: JSON) {
    kitWithFilteredItems(id: $id, whereKitItems: $whereKitItems, orderKitItems: $orderKitItems) {
      ${KitFieldsWithState}
      ${KitItemsField}
    }
  }
`;

export interface KitWithFilteredItemsVariables {
  id: number;
  whereKitItems?: Record<string, unknown>;
  orderKitItems?: Record<string, unknown>;
  [key: string]: unknown;
}

export function useKitWithFilteredItems(
  variables: KitWithFilteredItemsVariables,
  options?: ServerQueryOptions<KitRecord | null>,
) {
  return useServerQuery<KitRecord | null>(KitWithFilteredItemsDocument, variables, options);
}
