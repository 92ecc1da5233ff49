import { typedDocument, useServerMutation, type MutationOptionsOf } from '@web/foundation';

const manualLabelFields = /* GraphQL */ `
  id
  entityName
  observation
  qrCode
  sequence
  createdAt
  updatedAt
`;

export interface ManualLabel {
  id: number;
  entityName: string;
  observation?: string | null;
  qrCode: string;
  sequence?: number | null;
  createdAt: string;
  updatedAt?: string | null;
}

export interface CreateManualLabelInput {
  entityName: string;
  observation?: string;
}

export const CreateManualLabelDocument = typedDocument<
  ManualLabel,
  { createManualLabelInput: CreateManualLabelInput }
>(/* GraphQL */ `
  mutation CreateManualLabel($createManualLabelInput: CreateManualLabelInput!) {
    createManualLabel(createManualLabelInput: $createManualLabelInput) {
      ${manualLabelFields}
    }
  }
`);

export const useCreateManualLabel = (options?: MutationOptionsOf<typeof CreateManualLabelDocument>) =>
  useServerMutation(CreateManualLabelDocument, options);

/** The input as sent: an observation of blanks only is left out. */
export function manualLabelInput(values: { entityName: string; observation?: string | null }): CreateManualLabelInput {
  const observation = (values.observation ?? '').trim();
  return observation ? { entityName: values.entityName, observation } : { entityName: values.entityName };
}
