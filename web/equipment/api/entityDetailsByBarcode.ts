import { MaterialDetailsFields, typedDocument, useServerMutation, type MutationOptionsOf } from '@web/foundation';
import type { BatchMaterial } from './types';

/** A mutation although it only reads: the server looks the material up together with the batch holding it. */
export const EntityDetailsByBarcodeDocument = typedDocument<BatchMaterial, { barcode: string }>(/* GraphQL */ `
  mutation EntityDetailsByBarcode($barcode: String!) {
    entityDetailsByBarcode(barcode: $barcode) {
      ${MaterialDetailsFields}
      itemType
    }
  }
`);

export const useEntityDetailsByBarcode = (options?: MutationOptionsOf<typeof EntityDetailsByBarcodeDocument>) =>
  useServerMutation(EntityDetailsByBarcodeDocument, options);
