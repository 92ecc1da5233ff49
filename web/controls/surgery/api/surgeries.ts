import {
  listVariables,
  ListArguments,
  typedDocument,
  useServerQuery,
  type ListQueryVariables,
  type QueryOptionsOf,
} from '@web/foundation';
import { SurgeryFields } from './fields';
import type { SurgeryRecord } from './types';

export const SurgeriesDocument = typedDocument<SurgeryRecord[], ListQueryVariables>(/* GraphQL */ `
  query Surgeries(${listVariables}) {
    surgeries(${ListArguments}) { ${SurgeryFields} }
  }
`);

export const useSurgeries = (variables: ListQueryVariables, options?: QueryOptionsOf<typeof SurgeriesDocument>) =>
  useServerQuery(SurgeriesDocument, variables, options);
