// What a read code means for a surgery: one material, as the arsenal's output and the surgery's own
// kiosks read it.
import { MaterialDetailsFields, typedDocument, useServerMutation, type MutationOptionsOf } from '@web/foundation';

export interface MaterialDetails {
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
  itemType?: string | { name?: string | null } | null;
}

/** A material record as the server sends it, also inside an error's data: an object with a numeric id. */
export function isMaterialDetails(value: unknown): value is MaterialDetails {
  return typeof value === 'object' && value !== null && 'id' in value && typeof value.id === 'number';
}

export interface StockOutputInput {
  surgeryId: number;
  barcode: string;
  entity?: 'Kit' | 'Item';
  allowNonRelatedEntities?: boolean;
}

export const GetStockOutputDetailsDocument = typedDocument<
  MaterialDetails,
  { stockOutputInput: StockOutputInput }
>(/* GraphQL */ `
    mutation GetStockOutputDetails($stockOutputInput: StockOutputInput!) {
      getStockOutputDetails(stockOutputInput: $stockOutputInput) {
        ${MaterialDetailsFields}
      }
    }
  `);

export const useStockOutputDetails = (options?: MutationOptionsOf<typeof GetStockOutputDetailsDocument>) =>
  useServerMutation(GetStockOutputDetailsDocument, options);
