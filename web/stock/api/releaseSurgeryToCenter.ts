import { IdName, typedDocument, useServerMutation, type MutationOptionsOf } from '@web/foundation';
import type { StockEntityInput } from './finishStockInput';

export const ReleaseSurgeryToCenterDocument = typedDocument<
  { id: number; name?: string | null },
  { input: { id: number; entities: StockEntityInput[] } }
>(/* GraphQL */ `
  mutation ReleaseSurgeryToCenter($input: ReleaseSurgeryToCenterInput!) {
    releaseSurgeryToCenter(releaseSurgeryToCenterInput: $input) {
      ${IdName}
    }
  }
`);

export const useReleaseSurgeryToCenter = (options?: MutationOptionsOf<typeof ReleaseSurgeryToCenterDocument>) =>
  useServerMutation(ReleaseSurgeryToCenterDocument, options);
