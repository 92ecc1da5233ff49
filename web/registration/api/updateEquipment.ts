import { IdName, typedDocument, useServerMutation, type MutationOptionsOf } from '@web/foundation';
import type { EquipmentInput, Named } from './records';

export const UpdateEquipmentDocument = typedDocument<Named, { input: EquipmentInput }>(/* GraphQL */ `
  mutation UpdateEquipment($input: UpdateEquipmentInput!) {
    updateEquipment(updateEquipmentInput: $input) { ${IdName} }
  }
`);

export const useUpdateEquipment = (options?: MutationOptionsOf<typeof UpdateEquipmentDocument>) =>
  useServerMutation(UpdateEquipmentDocument, options);
