import { typedDocument, useServerQuery, type QueryOptionsOf } from '@web/foundation';
import { SurgeryFields } from './fields';
import type { SurgeryRecord } from './types';

export type SurgeryVariables = { id: number; whereKits?: Record<string, unknown>; orderKits?: Record<string, unknown> };

export const SurgeryDocument = typedDocument<SurgeryRecord | null, SurgeryVariables>(/* GraphQL */ `
  query Surgery($id: Int!, $whereKits: JSON, $orderKits: JSON) {
    surgery(id: $id, whereKits: $whereKits, orderKits: $orderKits) { ${SurgeryFields} }
  }
`);

export const useSurgery = (variables: SurgeryVariables, options?: QueryOptionsOf<typeof SurgeryDocument>) =>
  useServerQuery(SurgeryDocument, variables, options);
