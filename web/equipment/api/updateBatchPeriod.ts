import { typedDocument, useServerMutation, type MutationOptionsOf } from '@web/foundation';
import type { UpdateBatchPeriodInput } from './types';

export const UpdateBatchPeriodDocument = typedDocument<{ id: number }, { input: UpdateBatchPeriodInput }>(
  /* GraphQL */ `
    mutation UpdateBatchPeriod($input: UpdateBatchPeriodInput!) {
      updateBatchPeriod(updateBatchPeriodInput: $input) {
        id
      }
    }
  `,
);

export const useUpdateBatchPeriod = (options?: MutationOptionsOf<typeof UpdateBatchPeriodDocument>) =>
  useServerMutation(UpdateBatchPeriodDocument, options);
