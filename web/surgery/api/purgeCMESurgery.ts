import { typedDocument, useServerMutation, type MutationOptionsOf } from '@web/foundation';
import type { PurgeCMESurgeryInput, SurgeryRef } from './types';

export const PurgeCMESurgeryDocument = typedDocument<SurgeryRef, { input: PurgeCMESurgeryInput }>(/* GraphQL */ `
  mutation PurgeCMESurgery($input: PurgeCMESurgeryInput!) {
    purgeCMESurgery(purgeCMESurgeryInput: $input) {
      id
    }
  }
`);

export const usePurgeCMESurgery = (options?: MutationOptionsOf<typeof PurgeCMESurgeryDocument>) =>
  useServerMutation(PurgeCMESurgeryDocument, options);
