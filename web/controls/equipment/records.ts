// The equipment and its batches as the server returns them: the registration's edit screen and the
// autoclave screens read the same records.
import type { BatchStatus } from '@web/foundation';
import type { ItemRecord, KitRecord } from '../reading/api/kit';

/** The batch fields every batch document selects. */
export const EquipmentBatchFields = `
  id
  batch
  startDate
  endDate
  expirationDate
  status
  createdAt
  isCycleFinished
  testRoutine { id name }
`;

export interface EquipmentRecord {
  id: number;
  name?: string | null;
  license?: string | null;
  photo?: string | null;
  lastBatch?: number | null;
  createdAt?: string | null;
  sterilizationType?: { id: number; name?: string | null } | null;
  isFailureReason?: boolean;
}

export interface BatchKitLink {
  id: number;
  sequence?: number | null;
  kit: KitRecord;
}

export interface BatchItemLink {
  id: number;
  sequence?: number | null;
  item: ItemRecord;
}

/** One run of an autoclave, or one test routine of it; the list documents select part of it. */
export interface EquipmentBatch {
  id: number;
  batch?: number | null;
  startDate?: string | null;
  endDate?: string | null;
  expirationDate?: string | null;
  status?: BatchStatus | null;
  createdAt?: string | null;
  isCycleFinished?: boolean | null;
  testRoutine?: { id: number; name?: string | null } | null;
  previousBatchId?: number | null;
  reason?: string | null;
  isSuccess?: boolean | null;
  isRetried?: boolean | null;
  testTypeId?: number | null;
  equipmentId?: number | null;
  equipment?: EquipmentRecord | null;
  equipmentBatchKits?: BatchKitLink[] | null;
  equipmentBatchItems?: BatchItemLink[] | null;
}

export type EquipmentWithBatches = EquipmentRecord & { equipmentBatches?: EquipmentBatch[] | null };
