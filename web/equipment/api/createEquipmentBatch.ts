import { runDocument, typedDocument, useFinalMutation, type MutationOptionsOf } from '@web/foundation';
import type { CreateEquipmentBatchInput } from './types';

export const CreateEquipmentBatchDocument = typedDocument<{ id: number }, { input: CreateEquipmentBatchInput }>(
  /* GraphQL */ `
    mutation CreateEquipmentBatch($input: CreateEquipmentBatchInput!) {
      createEquipmentBatch(createEquipmentBatchInput: $input) {
        id
      }
    }
  `,
);

interface MadeBatch {
  id: number;
  batch: number;
  status?: string | null;
  equipmentBatchKits?: { kit?: { id: number } | null }[] | null;
  equipmentBatchItems?: { item?: { id: number } | null }[] | null;
}

/** The equipment's batches of one number, newest first, with the materials they hold. */
export const BatchesOfNumberDocument = typedDocument<
  { list: MadeBatch[] },
  { id: number; where: Record<string, unknown>; orderBy: Record<string, unknown>; take: number }
>(/* GraphQL */ `
  query BatchesByEquipmentWithPagination($id: Int!, $where: JSON, $orderBy: JSON, $take: Int) {
    batchesByEquipmentWithPagination(id: $id, where: $where, orderBy: $orderBy, take: $take) {
      list {
        id
        batch
        status
        equipmentBatchKits {
          kit {
            id
          }
        }
        equipmentBatchItems {
          item {
            id
          }
        }
      }
    }
  }
`);

const sameIds = (made: (number | undefined)[], sent: number[]) =>
  made.length === sent.length && [...made].sort().join() === [...sent].sort().join();

/** The batch a lost reply may have made: just started, of the same number, holding the same materials. */
async function batchMadeBy({ input }: { input: CreateEquipmentBatchInput }): Promise<{ id: number } | undefined> {
  const { list } = await runDocument(BatchesOfNumberDocument, {
    id: input.equipmentId,
    where: { batch: input.batch },
    orderBy: { id: 'desc' },
    take: 5,
  });
  const made = list.find(
    (batch) =>
      batch.batch === input.batch &&
      batch.status === 'CLEANING' &&
      sameIds(
        (batch.equipmentBatchKits ?? []).map((link) => link.kit?.id),
        input.kitIds,
      ) &&
      sameIds(
        (batch.equipmentBatchItems ?? []).map((link) => link.item?.id),
        input.itemIds,
      ),
  );
  return made ? { id: made.id } : undefined;
}

export const useCreateEquipmentBatch = (options?: MutationOptionsOf<typeof CreateEquipmentBatchDocument>) =>
  useFinalMutation(CreateEquipmentBatchDocument, { readBack: batchMadeBy }, options);
