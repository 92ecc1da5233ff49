import { typedDocument, useServerMutation, type MutationOptionsOf } from '@web/foundation';
import type { CreateEquipmentBatchInput } from './types';

export const CreateEquipmentBatchDocument = typedDocument<{ id: number }, { input: CreateEquipmentBatchInput }>(
  /* GraphQL */ `
    mutation CreateEquipmentBatch($input: CreateEquipmentBatchInput!) {
      createEquipmentBatch(createEquipmentBatchInput: $input) {
        id
      }
    }
  `,
);

export const useCreateEquipmentBatch = (options?: MutationOptionsOf<typeof CreateEquipmentBatchDocument>) =>
  useServerMutation(CreateEquipmentBatchDocument, options);
