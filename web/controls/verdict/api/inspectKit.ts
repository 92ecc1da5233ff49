// A kit's verdict: weighed, or gone on with a divergence and its reason.
import { runDocument, typedDocument, useFinalMutation, type ServerMutationOptions } from '@web/foundation';
import { KitHistoriesDocument } from '../../history/api/histories';
import type { InspectedRecord, InputOf } from './inspectedRecord';

export const InspectKitDocument = typedDocument<InspectedRecord, InputOf<InspectKitInput>>(/* GraphQL */ `
  mutation InspectKit($input: InspectKitInput!) {
    inspectKit(inspectKitInput: $input) {
      id
      name
    }
  }
`);

export interface InspectKitInput {
  id: number;
  success: boolean;
  generateFlow: boolean;
  isLight?: boolean;
  weightDivergenceReason?: string;
}

// How old the kit's newest inspection may be to count as the verdict a lost reply carried.
const RECENT_MS = 2 * 60_000;

/** The verdict a lost reply may have carried: the kit's newest inspection, just made, of the same result. */
async function verdictMadeBy({ input }: InputOf<InspectKitInput>): Promise<InspectedRecord | undefined> {
  const [newest] = await runDocument(KitHistoriesDocument, {
    where: { entityType: 'Kit', entityId: input.id, historyType: { code: 'INSPECTION' } },
    orderBy: { createdAt: 'desc' },
    take: 1,
  });
  const at = Date.parse(newest?.createdAt ?? '');
  const recent = Number.isFinite(at) && Date.now() - at < RECENT_MS;
  // A divergence's reason lands on the kit: a failed weighing before it is no match for it.
  const kit = newest?.kit as { weightDivergenceReason?: string | null } | null | undefined;
  const reasonKept =
    input.weightDivergenceReason === undefined || kit?.weightDivergenceReason === input.weightDivergenceReason;
  return newest && recent && reasonKept && newest.isSuccess === input.success
    ? { id: input.id, name: newest.kit?.name ?? null }
    : undefined;
}

export function useInspectKit(options?: ServerMutationOptions<InspectedRecord, InputOf<InspectKitInput>>) {
  return useFinalMutation<InspectedRecord, InputOf<InspectKitInput>>(
    InspectKitDocument,
    { readBack: verdictMadeBy },
    options,
  );
}
