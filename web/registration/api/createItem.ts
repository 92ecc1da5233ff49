import { IdName, typedDocument, useServerMutation, type MutationOptionsOf } from '@web/foundation';
import type { ItemInput, Named } from './records';

export const CreateItemDocument = typedDocument<Named, { input: ItemInput }>(/* GraphQL */ `
  mutation CreateItem($input: CreateItemInput!) {
    createItem(createItemInput: $input) { ${IdName} }
  }
`);

export const useCreateItem = (options?: MutationOptionsOf<typeof CreateItemDocument>) =>
  useServerMutation(CreateItemDocument, options);
