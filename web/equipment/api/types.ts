// The records the equipment and batch documents deliver.
import type { EquipmentBatch, EquipmentRecord, MaterialRecord } from '@web/controls';
import type { PagedList } from '@web/foundation';

export type { BatchItemLink, BatchKitLink, EquipmentBatch, EquipmentRecord, EquipmentWithBatches } from '@web/controls';

/** A row of the batch tables: the list documents select only part of the batch. */
export type BatchRow = Omit<EquipmentBatch, 'equipmentBatchKits' | 'equipmentBatchItems' | 'equipment'> & {
  equipment?: { id: number; name?: string | null } | null;
  equipmentBatchKits?: { id: number }[] | null;
  equipmentBatchItems?: { id: number }[] | null;
};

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
