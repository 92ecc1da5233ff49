// Which view a batch's details page shows, by the first rule that holds.
import { BatchStatus } from '@web/foundation';
import type { EquipmentBatch } from '../api/types';

export type BatchDetailsView = 'failed' | 'closed' | 'cleaningCheck' | 'running';

export function batchDetailsView(
  batch: Pick<EquipmentBatch, 'status' | 'isRetried' | 'isSuccess' | 'isCycleFinished'>,
): BatchDetailsView {
  const failed = batch.status === BatchStatus.FAILURE;
  if (failed && !batch.isRetried) return 'failed';
  if (failed || batch.isSuccess) return 'closed';
  if (batch.isCycleFinished) return 'cleaningCheck';
  return 'running';
}

/** The redo of a failed batch: a test routine goes back to its own flow with both ids. */
export function redoPath(batch: Pick<EquipmentBatch, 'id' | 'testRoutine'>): string {
  return batch.testRoutine?.id
    ? `/equipment/link-test-routine/${batch.id}/${batch.testRoutine.id}`
    : `/equipment/link/${batch.id}`;
}
