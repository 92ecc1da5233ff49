import { useServerMutation, type ServerMutationOptions, typedDocument } from '@web/foundation';
import type { PrintedTag } from './inspectionKitPrintTag';

export const InspectionItemPrintTagDocument = typedDocument<PrintedTag, { id: number }>(/* GraphQL */ `
  mutation InspectionItemPrintTag($id: Int!) {
    inspectionItemPrintTag(id: $id) {
      id
      name
    }
  }
`);

export function useInspectionItemPrintTag(options?: ServerMutationOptions<PrintedTag, { id: number }>) {
  return useServerMutation<PrintedTag, { id: number }>(InspectionItemPrintTagDocument, options);
}
