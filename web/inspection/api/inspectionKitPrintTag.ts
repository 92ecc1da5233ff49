import { useServerMutation, type ServerMutationOptions } from '@web/foundation';

export const InspectionKitPrintTagDocument = /* GraphQL */ `
  mutation InspectionKitPrintTag($id: Int!) {
    inspectionKitPrintTag(id: $id) {
      id
      name
    }
  }
`;

export interface PrintedTag {
  id: number;
  name?: string | null;
}

export function useInspectionKitPrintTag(options?: ServerMutationOptions<PrintedTag, { id: number }>) {
  return useServerMutation<PrintedTag, { id: number }>(InspectionKitPrintTagDocument, options);
}
