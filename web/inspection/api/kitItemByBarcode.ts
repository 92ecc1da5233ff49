import { KitItemFields, useServerMutation, type ServerMutationOptions, typedDocument } from '@web/foundation';
import type { BarcodeVariables, ConsultKitItem } from '@web/controls';

/** A kit item found by its code, with the kit it belongs to (none for a loose one). */
export interface KitItemOfKit extends ConsultKitItem {
  entity?: string;
  kit?: { id: number; name?: string | null; description?: string | null } | null;
  [field: string]: unknown;
}

export const KitItemByBarcodeDocument = typedDocument<KitItemOfKit | null, BarcodeVariables>(/* GraphQL */ `
  query KitItem($barcode: String) {
    kitItem(barcode: $barcode) {
      ${KitItemFields}
      kit {
        id
        name
        description
      }
    }
  }
`);

/** Sent on demand, like a read code's consultation: every read asks the server again. */
export function useKitItemByBarcode(options?: ServerMutationOptions<KitItemOfKit | null, BarcodeVariables>) {
  return useServerMutation<KitItemOfKit | null, BarcodeVariables>(KitItemByBarcodeDocument, options);
}
