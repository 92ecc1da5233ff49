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
let early: { key: string; sent: number; reply: Promise<SurgeryRecord[]>; records?: SurgeryRecord[] } | undefined;

export function requestScheduleSurgeries(variables: ListQueryVariables) {
  const reply = runDocument(ScheduleSurgeriesDocument, variables);
  const asked = { key: hashKey([variables]), sent: Date.now(), reply } as NonNullable<typeof early>;
  // A failure is the screen's to meet, when it asks again.
  reply.then((records) => void (asked.records = records)).catch(() => undefined);
  early = asked;
}

const earlyFor = (variables: ListQueryVariables) =>
  early && early.key === hashKey([variables]) && Date.now() - early.sent <= EARLY_REPLY_KEPT_MS ? early : undefined;

function readScheduleSurgeries(variables: ListQueryVariables): Promise<SurgeryRecord[]> {
  const taken = earlyFor(variables);
  const ask = () => runDocument(ScheduleSurgeriesDocument, variables);
  if (!taken) return ask();
  early = undefined;
  return taken.reply.catch(ask);
}

export const useScheduleSurgeries = (
  variables: ListQueryVariables,
  options?: QueryOptionsOf<typeof ScheduleSurgeriesDocument>,
) => {
  // A reply already in is drawn by the screen's first render; the read that follows takes the same
  // reply, so the month is neither asked for nor drawn twice.
  const landed = earlyFor(variables);
  return useServerQuery(ScheduleSurgeriesDocument, variables, {
    queryFn: () => readScheduleSurgeries(variables),
    ...(landed?.records && { initialData: landed.records, initialDataUpdatedAt: landed.sent }),
    ...options,
  });
};
