import { IdName, typedDocument, useServerMutation, type MutationOptionsOf } from '@web/foundation';

export const DeleteEquipmentDocument = typedDocument<
  { id: number; name?: string | null },
  { id: number }
>(/* GraphQL */ `
  mutation DeleteEquipment($id: Int!) {
    deleteEquipment(id: $id) { ${IdName} }
  }
`);

export const useDeleteEquipment = (options?: MutationOptionsOf<typeof DeleteEquipmentDocument>) =>
  useServerMutation(DeleteEquipmentDocument, options);
