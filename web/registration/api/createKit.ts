import { IdName, typedDocument, useServerMutation, type MutationOptionsOf } from '@web/foundation';
import type { KitInput, Named } from './records';

export const CreateKitDocument = typedDocument<Named, { input: KitInput }>(/* GraphQL */ `
  mutation CreateKit($input: CreateKitInput!) {
    createKit(createKitInput: $input) { ${IdName} }
  }
`);

export const useCreateKit = (options?: MutationOptionsOf<typeof CreateKitDocument>) =>
  useServerMutation(CreateKitDocument, options);
