import { IdName, KitItemFields, typedDocument, useServerQuery, type QueryOptionsOf } from '@web/foundation';
import type { KitItemRecord } from '../types';

export const KitItemDocument = typedDocument<KitItemRecord | null, { id?: number; barcode?: string }>(/* GraphQL */ `
  query KitItem($id: Int, $barcode: String) {
    kitItem(id: $id, barcode: $barcode) {
      ${KitItemFields}
      kit {
        id
        name
        description
        supplier
        doctor
        status { name variant }
        kitItems { id }
        medicalSpecialty { ${IdName} }
        sterilizationType { ${IdName} }
        photo
        barcode
      }
      weight
      photo
    }
  }
`);

export type KitItemVariables = { id: number; barcode?: never } | { barcode: string; id?: never };

export function useKitItem(
  variables: KitItemVariables | { id?: number },
  options?: QueryOptionsOf<typeof KitItemDocument>,
) {
  return useServerQuery(KitItemDocument, variables, options);
}
