import { EquipmentFields, typedDocument, useServerQuery, type QueryOptionsOf } from '@web/foundation';
import type { EquipmentRecord } from './types';

export const EquipmentDocument = typedDocument<EquipmentRecord | null, { id: number }>(/* GraphQL */ `
  query Equipment($id: Int!) {
    equipment(id: $id) { ${EquipmentFields} }
  }
`);

export const useEquipment = (variables: { id: number }, options?: QueryOptionsOf<typeof EquipmentDocument>) =>
  useServerQuery(EquipmentDocument, variables, options);
