import { typedDocument, useServerMutation, type MutationOptionsOf } from '@web/foundation';
import type { CancelSurgeryInput, SurgeryRef } from './types';

export const CancelSurgeryDocument = typedDocument<SurgeryRef, { input: CancelSurgeryInput }>(/* GraphQL */ `
  mutation CancelSurgery($input: CancelSurgeryInput!) {
    cancelSurgery(cancelSurgeryInput: $input) {
      id
      name
    }
  }
`);

export const useCancelSurgery = (options?: MutationOptionsOf<typeof CancelSurgeryDocument>) =>
  useServerMutation(CancelSurgeryDocument, options);
