import { runDocument, typedDocument, useFinalMutation, type MutationOptionsOf } from '@web/foundation';
import { SurgeryDocument } from './surgery';
import type { FinishSurgeryInput, SurgeryRef } from './types';

export const FinishSurgeryDocument = typedDocument<SurgeryRef, { input: FinishSurgeryInput }>(/* GraphQL */ `
  mutation FinishSurgery($input: FinishSurgeryInput!) {
    finishSurgery(finishSurgeryInput: $input) {
      id
      name
    }
  }
`);

/** A lost reply or "already finished": the surgery's state says whether it ended. */
async function surgeryEnded({ input }: { input: FinishSurgeryInput }): Promise<SurgeryRef | undefined> {
  const id = Number(input.id);
  const surgery = await runDocument(SurgeryDocument, { id });
  return surgery?.endedAt ? { id: surgery.id, name: surgery.name } : undefined;
}

export const useFinishSurgery = (options?: MutationOptionsOf<typeof FinishSurgeryDocument>) =>
  useFinalMutation(
    FinishSurgeryDocument,
    { readBack: surgeryEnded, alreadyMade: (error) => error.code === 'BAD_REQUEST' },
    options,
  );
