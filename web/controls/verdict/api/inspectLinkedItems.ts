// The verdict of an item together with its linked items.
import { useServerMutation, type ServerMutationOptions, typedDocument } from '@web/foundation';
import type { InspectedRecord, InputOf } from './inspectedRecord';

export const InspectLinkedItemsDocument = typedDocument<InspectedRecord, InputOf<InspectLinkedItemsInput>>(
  /* GraphQL */ `
    mutation InspectLinkedItems($input: InspectLinkedItemsInput!) {
      inspectLinkedItems(inspectLinkedItemsInput: $input) {
        id
      }
    }
  `,
);

export interface InspectLinkedItemsInput {
  id: number;
  success: boolean;
  generateFlow: boolean;
}

export function useInspectLinkedItems(
  options?: ServerMutationOptions<InspectedRecord, InputOf<InspectLinkedItemsInput>>,
) {
  return useServerMutation<InspectedRecord, InputOf<InspectLinkedItemsInput>>(InspectLinkedItemsDocument, options);
}
