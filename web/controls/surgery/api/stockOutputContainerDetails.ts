import { MaterialDetailsFields, typedDocument, useServerMutation, type MutationOptionsOf } from '@web/foundation';
import type { MaterialDetails, StockOutputInput } from './stockOutputDetails';

export const GetStockOutputContainerDetailsDocument = typedDocument<
  MaterialDetails[],
  { stockOutputInput: StockOutputInput }
>(/* GraphQL */ `
  mutation GetStockOutputContainerDetails($stockOutputInput: StockOutputInput!) {
    getStockOutputContainerDetails(stockOutputInput: $stockOutputInput) {
      ${MaterialDetailsFields}
    }
  }
`);

export const useStockOutputContainerDetails = (
  options?: MutationOptionsOf<typeof GetStockOutputContainerDetailsDocument>,
) => useServerMutation(GetStockOutputContainerDetailsDocument, options);
