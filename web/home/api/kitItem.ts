import { IdName, KitItemFields, useServerQuery, type ServerQueryOptions } from '@web/foundation';
import type { KitItemRecord } from '../details/types';

export const KitItemDocument = /* GraphQL */ `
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
`;

export type KitItemVariables = { id: number; barcode?: never } | { barcode: string; id?: never };

export function useKitItem(
  variables: KitItemVariables | { id?: number },
  options?: ServerQueryOptions<KitItemRecord | null>,
) {
  return useServerQuery<KitItemRecord | null>(KitItemDocument, variables as Record<string, unknown>, options);
}
