import { typedDocument, useServerMutation, type MutationOptionsOf } from '@web/foundation';

export interface StockEntityInput {
  entity: string;
  id: number;
}

export const FinishStockInputDocument = typedDocument<{ id: number }[], { input: { entities: StockEntityInput[] } }>(
  /* GraphQL */ `
    mutation FinishStockInput($input: FinishStockInputBatch!) {
      finishStockInput(input: $input) {
        id
      }
    }
  `,
);

export const useFinishStockInput = (options?: MutationOptionsOf<typeof FinishStockInputDocument>) =>
  useServerMutation(FinishStockInputDocument, options);
