// A single item's verdict.
import { useServerMutation, type ServerMutationOptions, typedDocument } from '@web/foundation';
import type { InspectedRecord, InputOf } from './inspectedRecord';

export const InspectItemDocument = typedDocument<InspectedRecord, InputOf<InspectItemInput>>(/* GraphQL */ `
  mutation InspectItem($input: InspectItemInput!) {
    inspectItem(inspectItemInput: $input) {
      id
      name
    }
  }
`);

export interface InspectItemInput {
  id: number;
  success: boolean;
  generateFlow: boolean;
  isLight?: boolean;
}

export function useInspectItem(options?: ServerMutationOptions<InspectedRecord, InputOf<InspectItemInput>>) {
  return useServerMutation<InspectedRecord, InputOf<InspectItemInput>>(InspectItemDocument, options);
}
