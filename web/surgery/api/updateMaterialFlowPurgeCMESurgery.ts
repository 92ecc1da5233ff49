import { typedDocument, useServerMutation, type MutationOptionsOf } from '@web/foundation';
import type { UpdateMaterialFlowPurgeCMESurgeryInput, SurgeryRef } from './types';

export const UpdateMaterialFlowPurgeCMESurgeryDocument = typedDocument<
  SurgeryRef,
  { input: UpdateMaterialFlowPurgeCMESurgeryInput }
>(/* GraphQL */ `
  mutation UpdateMaterialFlowPurgeCMESurgery($input: UpdateMaterialFlowPurgeCMESurgeryInput!) {
    updateMaterialFlowPurgeCMESurgery(updateMaterialFlowPurgeCMESurgeryInput: $input) {
      id
    }
  }
`);

export const useUpdateMaterialFlowPurgeCMESurgery = (
  options?: MutationOptionsOf<typeof UpdateMaterialFlowPurgeCMESurgeryDocument>,
) => useServerMutation(UpdateMaterialFlowPurgeCMESurgeryDocument, options);
