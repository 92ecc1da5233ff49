import { IdName, typedDocument, useServerMutation, type MutationOptionsOf } from '@web/foundation';
import type { EquipmentInput, Named } from './records';

export const CreateEquipmentDocument = typedDocument<Named, { input: EquipmentInput }>(/* GraphQL */ `
  mutation CreateEquipment($input: CreateEquipmentInput!) {
    createEquipment(createEquipmentInput: $input) { ${IdName} license photo sterilizationTypeId }
  }
`);

export const useCreateEquipment = (options?: MutationOptionsOf<typeof CreateEquipmentDocument>) =>
  useServerMutation(CreateEquipmentDocument, options);
