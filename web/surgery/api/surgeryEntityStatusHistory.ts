import { ItemFieldsWithState, typedDocument, useServerQuery, type QueryOptionsOf } from '@web/foundation';
import { MaterialKitFields, SurgeryFields } from './fields';
import type { SurgeryWithStatusHistory } from './types';

export const SurgeryEntityStatusHistoryDocument = typedDocument<
  SurgeryWithStatusHistory | null,
  { id: number }
>(/* GraphQL */ `
  query SurgeryEntityStatusHistory($id: Int!) {
    surgeryEntityStatusHistory(id: $id) {
      ${SurgeryFields}
      surgeryEntityStatusHistory {
        id
        surgeryId
        kit { ${MaterialKitFields} }
        item { ${ItemFieldsWithState} }
        status { id name code variant }
      }
    }
  }
`);

export const useSurgeryEntityStatusHistory = (
  variables: { id: number },
  options?: QueryOptionsOf<typeof SurgeryEntityStatusHistoryDocument>,
) => useServerQuery(SurgeryEntityStatusHistoryDocument, variables, options);
