import { typedDocument, useServerMutation, type MutationOptionsOf } from '@web/foundation';
import type { SurgeryRef } from './types';

export const StartSurgeryDocument = typedDocument<SurgeryRef, { id: number }>(/* GraphQL */ `
  mutation StartSurgery($id: Int!) {
    startSurgery(id: $id) {
      id
      name
    }
  }
`);

export const useStartSurgery = (options?: MutationOptionsOf<typeof StartSurgeryDocument>) =>
  useServerMutation(StartSurgeryDocument, options);
