import { ItemFields, typedDocument, useServerQuery, type QueryOptionsOf } from '@web/foundation';
import type { ItemRecord } from '@web/controls';

export type MaterialVariables = { id: number; barcode?: never } | { barcode: string; id?: never };

export const ItemDocument = typedDocument<ItemRecord | null, MaterialVariables>(/* GraphQL */ `
  query Item($id: Int, $barcode: String) {
    item(id: $id, barcode: $barcode) { ${ItemFields} }
  }
`);

export const useItem = (variables: MaterialVariables, options?: QueryOptionsOf<typeof ItemDocument>) =>
  useServerQuery(ItemDocument, variables, options);
