import { typedDocument, useServerMutation, type MutationOptionsOf } from '@web/foundation';
import type { FinishSurgeryInput, SurgeryRef } from './types';

export const FinishSurgeryDocument = typedDocument<SurgeryRef, { input: FinishSurgeryInput }>(/* GraphQL */ `
  mutation FinishSurgery($input: FinishSurgeryInput!) {
    finishSurgery(finishSurgeryInput: $input) {
      id
      name
    }
  }
`);

export const useFinishSurgery = (options?: MutationOptionsOf<typeof FinishSurgeryDocument>) =>
  useServerMutation(FinishSurgeryDocument, options);
