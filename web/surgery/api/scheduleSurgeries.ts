import {
  listVariables,
  ListArguments,
  typedDocument,
  useServerQuery,
  type ListQueryVariables,
  type QueryOptionsOf,
} from '@web/foundation';
import type { SurgeryRecord } from './types';

// What the calendar draws of a surgery: its box, its day card and the dialog's locks. The dialog
// reads the whole surgery afresh, so the month's reply stays small however many surgeries it holds.
export const ScheduleSurgeriesDocument = typedDocument<SurgeryRecord[], ListQueryVariables>(/* GraphQL */ `
  query Surgeries(${listVariables}) {
    surgeries(${ListArguments}) {
      id
      name
      startDate
      endDate
      startedAt
      endedAt
      mainDoctor
      isCancelled
      surgeryType { id name color }
      kits { id }
    }
  }
`);

export const useScheduleSurgeries = (
  variables: ListQueryVariables,
  options?: QueryOptionsOf<typeof ScheduleSurgeriesDocument>,
) => useServerQuery(ScheduleSurgeriesDocument, variables, options);
