import { typedDocument, useServerMutation, type MutationOptionsOf } from '@web/foundation';
import type { UpdateBatchStatusInput } from './types';

export const UpdateBatchStatusDocument = typedDocument<{ id: number }, { input: UpdateBatchStatusInput }>(
  /* GraphQL */ `
    mutation UpdateBatchStatus($input: UpdateBatchStatusInput!) {
      updateBatchStatus(updateBatchStatusInput: $input) {
        id
      }
    }
  `,
);

export const useUpdateBatchStatus = (options?: MutationOptionsOf<typeof UpdateBatchStatusDocument>) =>
  useServerMutation(UpdateBatchStatusDocument, options);
