import { typedDocument, useServerMutation, type MutationOptionsOf } from '@web/foundation';

export interface CancelSurgeryInput {
  id: number;
  cancellationReason: string;
}

interface CancelledSurgery {
  id: number;
  name?: string | null;
}

export const CancelSurgeryDocument = typedDocument<CancelledSurgery, { input: CancelSurgeryInput }>(/* GraphQL */ `
  mutation CancelSurgery($input: CancelSurgeryInput!) {
    cancelSurgery(cancelSurgeryInput: $input) {
      id
      name
    }
  }
`);

export const useCancelSurgery = (options?: MutationOptionsOf<typeof CancelSurgeryDocument>) =>
  useServerMutation(CancelSurgeryDocument, options);
