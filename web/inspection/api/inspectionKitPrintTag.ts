import { useServerMutation, type ServerMutationOptions, typedDocument } from '@web/foundation';

export const InspectionKitPrintTagDocument = typedDocument<PrintedTag, { id: number }>(/* GraphQL */ `
  mutation InspectionKitPrintTag($id: Int!) {
    inspectionKitPrintTag(id: $id) {
      id
      name
    }
  }
`);

export interface PrintedTag {
  id: number;
  name?: string | null;
}

export function useInspectionKitPrintTag(options?: ServerMutationOptions<PrintedTag, { id: number }>) {
  return useServerMutation<PrintedTag, { id: number }>(InspectionKitPrintTagDocument, options);
}
