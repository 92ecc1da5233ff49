import { typedDocument, useServerMutation, type MutationOptionsOf } from '@web/foundation';
import type { CreateUnitSurgeryInput, SurgeryRef } from './types';

export const CreateUnitSurgeryDocument = typedDocument<SurgeryRef, { input: CreateUnitSurgeryInput }>(/* GraphQL */ `
  mutation CreateUnitSurgery($input: CreateUnitSurgeryInput!) {
    createUnitSurgery(createUnitSurgeryInput: $input) {
      id
    }
  }
`);

export const useCreateUnitSurgery = (options?: MutationOptionsOf<typeof CreateUnitSurgeryDocument>) =>
  useServerMutation(CreateUnitSurgeryDocument, options);
