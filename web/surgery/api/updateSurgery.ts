import { typedDocument, useServerMutation, type MutationOptionsOf } from '@web/foundation';
import type { UpdateSurgeryInput, SurgeryRef } from './types';

export const UpdateSurgeryDocument = typedDocument<SurgeryRef, { input: UpdateSurgeryInput }>(/* GraphQL */ `
  mutation UpdateSurgery($input: UpdateSurgeryInput!) {
    updateSurgery(updateSurgeryInput: $input) {
      id
      name
    }
  }
`);

export const useUpdateSurgery = (options?: MutationOptionsOf<typeof UpdateSurgeryDocument>) =>
  useServerMutation(UpdateSurgeryDocument, options);
