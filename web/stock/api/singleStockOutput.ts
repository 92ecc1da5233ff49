import { typedDocument, useServerMutation, type MutationOptionsOf } from '@web/foundation';
import type { StockEntityInput } from './finishStockInput';

export const SingleStockOutputDocument = typedDocument<{ id: number }[], { input: { entities: StockEntityInput[] } }>(
  /* GraphQL */ `
    mutation SingleStockOutput($input: FinishSingleStockOutputBatch!) {
      singleStockOutput(input: $input) {
        id
      }
    }
  `,
);

export const useSingleStockOutput = (options?: MutationOptionsOf<typeof SingleStockOutputDocument>) =>
  useServerMutation(SingleStockOutputDocument, options);
