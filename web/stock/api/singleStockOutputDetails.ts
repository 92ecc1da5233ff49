import type { MaterialDetails } from '@web/controls';
import { MaterialDetailsFields, typedDocument, useServerMutation, type MutationOptionsOf } from '@web/foundation';

/** A material as the stock output reads it by its code. */
export type StockMaterial = MaterialDetails;

export const GetSingleStockOutputDetailsDocument = typedDocument<StockMaterial, { barcode: string }>(/* GraphQL */ `
  mutation GetSingleStockOutputDetails($barcode: String!) {
    getSingleStockOutputDetails(barcode: $barcode) {
      ${MaterialDetailsFields}
      itemType
    }
  }
`);

export const useGetSingleStockOutputDetails = (
  options?: MutationOptionsOf<typeof GetSingleStockOutputDetailsDocument>,
) => useServerMutation(GetSingleStockOutputDetailsDocument, options);
