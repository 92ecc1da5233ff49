// What a read code is for the surgery whose material leaves the arsenal.
import { MaterialDetailsFields, typedDocument, useServerMutation, type MutationOptionsOf } from '@web/foundation';
import type { StockMaterial } from './singleStockOutputDetails';

export interface StockOutputInput {
  surgeryId: number;
  barcode: string;
  entity: 'Kit' | 'Item';
  allowNonRelatedEntities: boolean;
}

export const GetStockOutputDetailsDocument = typedDocument<
  StockMaterial,
  { stockOutputInput: StockOutputInput }
>(/* GraphQL */ `
    mutation GetStockOutputDetails($stockOutputInput: StockOutputInput!) {
      getStockOutputDetails(stockOutputInput: $stockOutputInput) {
        ${MaterialDetailsFields}
      }
    }
  `);

export const useGetStockOutputDetails = (options?: MutationOptionsOf<typeof GetStockOutputDetailsDocument>) =>
  useServerMutation(GetStockOutputDetailsDocument, options);
