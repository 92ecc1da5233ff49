import { ItemFields, typedDocument, useServerQuery, type QueryOptionsOf } from '@web/foundation';
import type { MaterialVariables } from './kit';
import type { ItemRecord } from './records';

export const ItemDocument = typedDocument<ItemRecord | null, MaterialVariables>(/* GraphQL */ `
  query Item($id: Int, $barcode: String) {
    item(id: $id, barcode: $barcode) { ${ItemFields} }
  }
`);

export const useItem = (variables: MaterialVariables, options?: QueryOptionsOf<typeof ItemDocument>) =>
  useServerQuery(ItemDocument, variables, options);
