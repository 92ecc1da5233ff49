import {
  listVariables,
  ListArguments,
  typedDocument,
  useServerQuery,
  type ListQueryVariables,
  type QueryOptionsOf,
} from '@web/foundation';
import type { UnitSurgeryRecord } from './types';
import { UnitSurgeryFields } from './unitSurgeryFields';

export const UnitSurgeriesDocument = typedDocument<UnitSurgeryRecord[], ListQueryVariables>(/* GraphQL */ `
  query UnitSurgeries(${listVariables}) {
    unitSurgeries(${ListArguments}) { ${UnitSurgeryFields} }
  }
`);

export const useUnitSurgeries = (
  variables: ListQueryVariables = {},
  options?: QueryOptionsOf<typeof UnitSurgeriesDocument>,
) => useServerQuery(UnitSurgeriesDocument, variables, options);
