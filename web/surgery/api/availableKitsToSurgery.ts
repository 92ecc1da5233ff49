import type { KitRecord } from '@web/controls';
import { KitFieldsWithState, typedDocument, useServerQuery, type QueryOptionsOf } from '@web/foundation';
import type { AvailabilityVariables } from './types';

export const AvailableKitsToSurgeryDocument = typedDocument<KitRecord[], AvailabilityVariables>(/* GraphQL */ `
  query AvailableKitsToSurgery(
    $startDate: DateTime!
    $endDate: DateTime!
    $ignoreSurgeryId: Int
    $orderBy: JSON
    $where: JSON
  ) {
    availableKitsToSurgery(
      startDate: $startDate
      endDate: $endDate
      ignoreSurgeryId: $ignoreSurgeryId
      orderBy: $orderBy
      where: $where
    ) {
      ${KitFieldsWithState}
      kitItems { id name photo }
    }
  }
`);

export const useAvailableKitsToSurgery = (
  variables: AvailabilityVariables,
  options?: QueryOptionsOf<typeof AvailableKitsToSurgeryDocument>,
) => useServerQuery(AvailableKitsToSurgeryDocument, variables, options);
