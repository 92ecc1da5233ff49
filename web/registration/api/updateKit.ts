import { IdName, typedDocument, useServerMutation, type MutationOptionsOf } from '@web/foundation';
import type { KitInput, Named } from './records';

export const UpdateKitDocument = typedDocument<Named, { input: KitInput }>(/* GraphQL */ `
  mutation UpdateKit($input: UpdateKitInput!) {
    updateKit(updateKitInput: $input) { ${IdName} }
  }
`);

export const useUpdateKit = (options?: MutationOptionsOf<typeof UpdateKitDocument>) =>
  useServerMutation(UpdateKitDocument, options);
