import { typedDocument, useServerMutation, type MutationOptionsOf } from '@web/foundation';
import type { CreateSurgeryInput, SurgeryRef } from './types';

export const CreateSurgeryDocument = typedDocument<SurgeryRef, { input: CreateSurgeryInput }>(/* GraphQL */ `
  mutation CreateSurgery($input: CreateSurgeryInput!) {
    createSurgery(createSurgeryInput: $input) {
      id
      name
    }
  }
`);

export const useCreateSurgery = (options?: MutationOptionsOf<typeof CreateSurgeryDocument>) =>
  useServerMutation(CreateSurgeryDocument, options);
