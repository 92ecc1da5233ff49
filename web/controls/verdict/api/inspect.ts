// The verdicts of an inspection as the server records them.
import { useServerMutation, type ServerMutationOptions } from '@web/foundation';

export const InspectKitDocument = /* GraphQL */ `
  mutation InspectKit($input: InspectKitInput!) {
    inspectKit(inspectKitInput: $input) {
      id
      name
    }
  }
`;

export const InspectItemDocument = /* GraphQL */ `
  mutation InspectItem($input: InspectItemInput!) {
    inspectItem(inspectItemInput: $input) {
      id
      name
    }
  }
`;

export const InspectLinkedItemsDocument = /* GraphQL */ `
  mutation InspectLinkedItems($input: InspectLinkedItemsInput!) {
    inspectLinkedItems(inspectLinkedItemsInput: $input) {
      id
    }
  }
`;

export interface InspectKitInput {
  id: number;
  success: boolean;
  generateFlow: boolean;
  isLight?: boolean;
  weightDivergenceReason?: string;
}

export interface InspectItemInput {
  id: number;
  success: boolean;
  generateFlow: boolean;
  isLight?: boolean;
}

export interface InspectLinkedItemsInput {
  id: number;
  success: boolean;
  generateFlow: boolean;
}

export interface InspectedRecord {
  id: number;
  name?: string | null;
}

type InputOf<I> = { input: I } & Record<string, unknown>;

export function useInspectKit(options?: ServerMutationOptions<InspectedRecord, InputOf<InspectKitInput>>) {
  return useServerMutation<InspectedRecord, InputOf<InspectKitInput>>(InspectKitDocument, options);
}

export function useInspectItem(options?: ServerMutationOptions<InspectedRecord, InputOf<InspectItemInput>>) {
  return useServerMutation<InspectedRecord, InputOf<InspectItemInput>>(InspectItemDocument, options);
}

export function useInspectLinkedItems(
  options?: ServerMutationOptions<InspectedRecord, InputOf<InspectLinkedItemsInput>>,
) {
  return useServerMutation<InspectedRecord, InputOf<InspectLinkedItemsInput>>(InspectLinkedItemsDocument, options);
}
