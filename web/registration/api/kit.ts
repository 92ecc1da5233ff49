import {
  KitFields,
  KitItemFields,
  typedDocument,
  useServerMutation,
  useServerQuery,
  type MutationOptionsOf,
  type QueryOptionsOf,
} from '@web/foundation';
import type { KitRecord } from './records';

export type MaterialVariables = { id: number; barcode?: never } | { barcode: string; id?: never };

export const KitDocument = typedDocument<KitRecord | null, MaterialVariables>(/* GraphQL */ `
  query Kit($id: Int, $barcode: String) {
    kit(id: $id, barcode: $barcode) {
      ${KitFields}
      status { id name code variant }
      kitItems { ${KitItemFields} }
    }
  }
`);

export const useKit = (variables: MaterialVariables, options?: QueryOptionsOf<typeof KitDocument>) =>
  useServerQuery(KitDocument, variables, options);

/** The same query sent on demand, for reads of a code. */
export const useKitByBarcode = (options?: MutationOptionsOf<typeof KitDocument>) =>
  useServerMutation(KitDocument, options);
