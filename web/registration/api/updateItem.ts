import { IdName, typedDocument, useServerMutation, type MutationOptionsOf } from '@web/foundation';
import type { ItemInput, Named } from './records';

export const UpdateItemDocument = typedDocument<Named, { input: ItemInput }>(/* GraphQL */ `
  mutation UpdateItem($input: UpdateItemInput!) {
    updateItem(updateItemInput: $input) { ${IdName} }
  }
`);

export const useUpdateItem = (options?: MutationOptionsOf<typeof UpdateItemDocument>) =>
  useServerMutation(UpdateItemDocument, options);
