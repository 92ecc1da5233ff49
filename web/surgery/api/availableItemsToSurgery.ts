import type { ItemRecord } from '@web/controls';
import { ItemFieldsWithState, typedDocument, useServerQuery, type QueryOptionsOf } from '@web/foundation';
import type { AvailabilityVariables } from './types';

export const AvailableItemsToSurgeryDocument = typedDocument<ItemRecord[], AvailabilityVariables>(/* GraphQL */ `
  query AvailableItemsToSurgery(
    $startDate: DateTime!
    $endDate: DateTime!
    $ignoreSurgeryId: Int
    $orderBy: JSON
    $where: JSON
  ) {
    availableItemsToSurgery(
      startDate: $startDate
      endDate: $endDate
      ignoreSurgeryId: $ignoreSurgeryId
      orderBy: $orderBy
      where: $where
    ) { ${ItemFieldsWithState} }
  }
`);

export const useAvailableItemsToSurgery = (
  variables: AvailabilityVariables,
  options?: QueryOptionsOf<typeof AvailableItemsToSurgeryDocument>,
) => useServerQuery(AvailableItemsToSurgeryDocument, variables, options);
