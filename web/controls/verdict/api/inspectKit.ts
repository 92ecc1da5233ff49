// A kit's verdict: weighed, or gone on with a divergence and its reason.
import { useServerMutation, type ServerMutationOptions, typedDocument } from '@web/foundation';
import type { InspectedRecord, InputOf } from './inspectedRecord';

export const InspectKitDocument = typedDocument<InspectedRecord, InputOf<InspectKitInput>>(/* GraphQL */ `
  mutation InspectKit($input: InspectKitInput!) {
    inspectKit(inspectKitInput: $input) {
      id
      name
    }
  }
`);

export interface InspectKitInput {
  id: number;
  success: boolean;
  generateFlow: boolean;
  isLight?: boolean;
  weightDivergenceReason?: string;
}

export function useInspectKit(options?: ServerMutationOptions<InspectedRecord, InputOf<InspectKitInput>>) {
  return useServerMutation<InspectedRecord, InputOf<InspectKitInput>>(InspectKitDocument, options);
}
