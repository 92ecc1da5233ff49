// Between the batch records, the forms and the server's inputs.
import { addMonths, isValid, parseISO } from 'date-fns';
import { itemIdsOf, kitIdsOf } from '@web/controls';
import { BatchStatus, combineDateTime, EntityType } from '@web/foundation';
import type {
  BatchMaterial,
  CreateEquipmentBatchInput,
  EquipmentBatch,
  EquipmentRecord,
  UpdateBatchPeriodInput,
  UpdateBatchStatusInput,
} from '../api/types';

/** One label of a batch: one for each material, kits first. */
export interface BatchLabelRow {
  equipmentName: string;
  cycle: number | null | undefined;
  sterilizationDate: string | null | undefined;
  sterilizationType: string;
  responsible: string;
  type: 'Kit' | 'Item';
  sequence: number | null | undefined;
  name: string;
}

export interface BatchPeriodValues {
  id?: string | number;
  startDate?: string;
  startHour?: string;
  endDate?: string;
  endHour?: string;
}

type Chosen = { value?: number | string; label?: string } | null | undefined;

export interface BatchClosingValues {
  reason?: string;
  testType?: Chosen;
  testResult?: Chosen;
  photos?: unknown;
}

const numberOf = (value: unknown): number | undefined => {
  if (value === undefined || value === null || value === '') return undefined;
  const number = Number(value);
  return Number.isFinite(number) ? number : undefined;
};

/** The batch operations of the equipment mapper. */
export const EquipmentFormMapper = {
  toPrintFormat(batch: EquipmentBatch, responsible: string): BatchLabelRow[] {
    const common = {
      equipmentName: batch.equipment?.name ?? '',
      cycle: batch.batch,
      sterilizationDate: batch.startDate,
      sterilizationType: batch.equipment?.sterilizationType?.name ?? '',
      responsible,
    };
    return [
      ...(batch.equipmentBatchKits ?? []).map((link) => ({
        ...common,
        type: EntityType.KIT,
        sequence: link.sequence,
        name: link.kit?.name ?? '',
      })),
      ...(batch.equipmentBatchItems ?? []).map((link) => ({
        ...common,
        type: EntityType.ITEM,
        sequence: link.sequence,
        name: link.item?.name ?? '',
      })),
    ];
  },

  /**
   * The new batch's input. Without a batch number there is nothing the server could record, so it
   * refuses rather than send one; a kit item is never a batch's own material and is refused too.
   */
  toBatchCreationInput(
    equipmentId: number,
    batch: unknown,
    materials: BatchMaterial[],
    previousBatchId?: number | string | null,
    testRoutineId?: number | string | null,
  ): CreateEquipmentBatchInput {
    const number = numberOf(batch);
    if (number === undefined) throw new Error('Batch number is required');
    if (materials.some((material) => material.entity === EntityType.KIT_ITEM))
      throw new Error('A kit item cannot be linked to a batch');
    const input: CreateEquipmentBatchInput = {
      equipmentId,
      batch: number,
      kitIds: kitIdsOf(materials),
      itemIds: itemIdsOf(materials),
    };
    const previous = numberOf(previousBatchId);
    if (previous !== undefined) input.previousBatchId = previous;
    const routine = numberOf(testRoutineId);
    if (routine !== undefined) input.testRoutineId = routine;
    return input;
  },

  toBaseEntityList(batch: EquipmentBatch | null | undefined): BatchMaterial[] {
    if (!batch) return [];
    return [
      ...(batch.equipmentBatchKits ?? []).map((link) => ({ ...link.kit, entity: EntityType.KIT }) as BatchMaterial),
      ...(batch.equipmentBatchItems ?? []).map(
        (link) =>
          ({ ...link.item, entity: EntityType.ITEM, itemType: link.item?.itemType?.name ?? null }) as BatchMaterial,
      ),
    ];
  },
};

export interface FailureViewData {
  equipment: EquipmentRecord & { isFailureReason: boolean };
  equipmentBatch: EquipmentBatch;
  equipmentBatchKits: EquipmentBatch['equipmentBatchKits'];
  equipmentBatchItems: EquipmentBatch['equipmentBatchItems'];
}

export const EquipmentBatchMapper = {
  toApiFormat(values: BatchPeriodValues, batch: EquipmentBatch): UpdateBatchPeriodInput {
    return {
      id: batch.id,
      startDate: combineDateTime(values.startDate, values.startHour).toISOString(),
      endDate: combineDateTime(values.endDate, values.endHour).toISOString(),
      kitIds: (batch.equipmentBatchKits ?? []).map((link) => link.kit.id),
      itemIds: (batch.equipmentBatchItems ?? []).map((link) => link.item.id),
    };
  },

  updateStatusInput(id: number, isSuccess: boolean, values: BatchClosingValues): UpdateBatchStatusInput {
    const photos = Array.isArray(values.photos) ? values.photos : [];
    return {
      id,
      isSuccess,
      reason: values.reason ?? '',
      testTypeId: Number(values.testType?.value),
      testResultId: Number(values.testResult?.value),
      photos: photos.map((path) => ({ path: String(path) })),
    };
  },

  createFailureFlowViewData(batch: EquipmentBatch, reason: string): FailureViewData {
    return {
      equipment: {
        ...(batch.equipment ?? { id: 0 }),
        lastBatch: null,
        createdAt: null,
        isFailureReason: true,
      },
      equipmentBatch: {
        ...batch,
        createdAt: null,
        batch: null,
        status: BatchStatus.FAILURE,
        reason,
        previousBatchId: null,
      },
      equipmentBatchKits: batch.equipmentBatchKits,
      equipmentBatchItems: batch.equipmentBatchItems,
    };
  },
};

/** A date text as a date: a day alone is local midnight, a date-time with a zone its local time. */
export function sterilizationDateOf(text: string | null | undefined): Date | undefined {
  if (!text) return undefined;
  const date = parseISO(text);
  return isValid(date) ? date : undefined;
}

/** Six calendar months on; a day the target month lacks becomes its last day. */
export function expiryOf(sterilization: Date): Date {
  return addMonths(sterilization, 6);
}
