import { hashKey } from '@tanstack/react-query';
import {
  listVariables,
  ListArguments,
  runDocument,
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

// A busy month keeps the server at work for a while: asked for as the screen is opened, beside the
// load and first draw of its code, its reply is taken by the screen's first read of the same month.
// Past the calendar's refresh period a reply is not worth showing.
const EARLY_REPLY_KEPT_MS = 45_000;
let early: { key: string; sent: number; reply: Promise<SurgeryRecord[]> } | undefined;

export function requestScheduleSurgeries(variables: ListQueryVariables) {
  const reply = runDocument(ScheduleSurgeriesDocument, variables);
  // A failure is the screen's to meet, when it asks again.
  reply.catch(() => undefined);
  early = { key: hashKey([variables]), sent: Date.now(), reply };
}

function readScheduleSurgeries(variables: ListQueryVariables): Promise<SurgeryRecord[]> {
  const taken = early;
  const ask = () => runDocument(ScheduleSurgeriesDocument, variables);
  if (!taken || taken.key !== hashKey([variables]) || Date.now() - taken.sent > EARLY_REPLY_KEPT_MS) return ask();
  early = undefined;
  return taken.reply.catch(ask);
}

export const useScheduleSurgeries = (
  variables: ListQueryVariables,
  options?: QueryOptionsOf<typeof ScheduleSurgeriesDocument>,
) =>
  useServerQuery(ScheduleSurgeriesDocument, variables, {
    queryFn: () => readScheduleSurgeries(variables),
    ...options,
  });
