import { MaterialDetailsFields, typedDocument, useServerMutation, type MutationOptionsOf } from '@web/foundation';

/** A material as the stock output reads it by its code. */
export interface StockMaterial {
  id: number;
  barcode?: string | null;
  name?: string | null;
  photo?: string | null;
  initialWeight?: number | null;
  finalWeight?: number | null;
  status?: { name?: string | null; code?: string | null; variant?: string | null } | null;
  location?: { name?: string | null; code?: string | null } | null;
  medicalSpecialty?: { name?: string | null } | null;
  kitItems?: { weight?: number | null; name?: string | null; photo?: string | null }[] | null;
  entity?: string;
  itemType?: string | null;
}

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
