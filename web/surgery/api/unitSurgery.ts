import { typedDocument, useServerQuery, type QueryOptionsOf } from '@web/foundation';
import type { UnitSurgeryRecord } from './types';
import { UnitSurgeryFields } from './unitSurgeryFields';

export const UnitSurgeryDocument = typedDocument<UnitSurgeryRecord | null, { id: number }>(/* GraphQL */ `
  query UnitSurgery($id: Int!) {
    unitSurgery(id: $id) { ${UnitSurgeryFields} }
  }
`);

export const useUnitSurgery = (variables: { id: number }, options?: QueryOptionsOf<typeof UnitSurgeryDocument>) =>
  useServerQuery(UnitSurgeryDocument, variables, options);
