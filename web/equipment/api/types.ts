// The records the equipment and batch documents deliver.
import type { ItemRecord, KitRecord, MaterialRecord } from '@web/controls';
import type { BatchStatus, PagedList } from '@web/foundation';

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

/** A row of the batch tables: the list documents select only part of the batch. */
export type BatchRow = Omit<EquipmentBatch, 'equipmentBatchKits' | 'equipmentBatchItems' | 'equipment'> & {
  equipment?: { id: number; name?: string | null } | null;
  equipmentBatchKits?: { id: number }[] | null;
  equipmentBatchItems?: { id: number }[] | null;
};

export type EquipmentWithBatches = EquipmentRecord & { equipmentBatches?: EquipmentBatch[] | null };

/** A material read by its code, or one taken over from a failed batch. */
export type BatchMaterial = MaterialRecord & { id: number; entity?: string; itemType?: string | null };

export type EquipmentPage = PagedList<EquipmentRecord>;
export type BatchPage = PagedList<BatchRow>;

export interface CreateEquipmentBatchInput {
  equipmentId: number;
  batch: number;
  kitIds: number[];
  itemIds: number[];
  previousBatchId?: number;
  testRoutineId?: number;
}

export interface UpdateBatchPeriodInput {
  id: number;
  startDate: string;
  endDate: string;
  kitIds: number[];
  itemIds: number[];
}

export interface UpdateBatchStatusInput {
  id: number;
  isSuccess: boolean;
  reason: string;
  testTypeId: number;
  testResultId: number;
  photos: { path: string }[];
}
