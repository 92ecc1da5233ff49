// Autoclave batches: lookups, paged lists, single records joined from `data.equipmentBatches`
// (links name their kit or item by id), the material look-up with the batch that holds it, and
// the batch's creation, period and closing. Every mutation's input lands in `data.batchChanges`.
import { ServerFailure } from '../server.mjs';
import { matches, sortBy } from '../records.mjs';

const byId = (list, id) => (list ?? []).find((record) => record.id === id) ?? null;
const nextId = (list, floor = 0) => Math.max(floor, ...(list ?? []).map((record) => record.id)) + 1;
const kitsOf = (data) => [...(data.inspectionKits ?? []), ...(data.kits ?? [])];
const itemsOf = (data) => [...(data.inspectionItems ?? []), ...(data.items ?? [])];

function page(records, { skip, take, orderBy, where }) {
  const found = sortBy(
    records.filter((record) => matches(record, where)),
    orderBy,
  );
  const start = skip ?? 0;
  return { total: found.length, list: take === undefined ? found.slice(start) : found.slice(start, start + take) };
}

function findEquipment(data, id) {
  const equipment = byId(data.equipments, id);
  if (!equipment) throw new ServerFailure('Equipamento não encontrado', 'NOT_FOUND');
  return equipment;
}

/** A stored batch with its equipment, routine and materials joined in. */
export function batchRecord(data, stored) {
  const kits = kitsOf(data);
  const items = itemsOf(data);
  return {
    ...stored,
    equipment: byId(data.equipments, stored.equipmentId),
    testRoutine: stored.testRoutineId ? byId(data.testRoutines, stored.testRoutineId) : null,
    equipmentBatchKits: (stored.kitLinks ?? []).map(({ id, sequence, materialId }) => ({
      id,
      sequence,
      kit: byId(kits, materialId),
    })),
    equipmentBatchItems: (stored.itemLinks ?? []).map(({ id, sequence, materialId }) => ({
      id,
      sequence,
      item: byId(items, materialId),
    })),
  };
}

function findBatch(data, id) {
  const stored = byId(data.equipmentBatches, id);
  if (!stored) throw new ServerFailure('Lote não encontrado', 'NOT_FOUND');
  return stored;
}

const batchesOf = (data, equipmentId) => (data.equipmentBatches ?? []).filter((b) => b.equipmentId === equipmentId);

/** The equipment with its batches: its own seeded ones and the stored ones, cut by the include's order and take. */
export function equipmentWithBatches(data, equipment, batchInclude) {
  const stored = batchesOf(data, equipment.id).map((batch) => batchRecord(data, batch));
  let batches = [...(equipment.equipmentBatches ?? []), ...stored];
  if (batchInclude?.orderBy) batches = sortBy(batches, batchInclude.orderBy);
  if (typeof batchInclude?.take === 'number') batches = batches.slice(0, batchInclude.take);
  return { ...equipment, equipmentBatches: batches };
}

/** The batch that holds a material and keeps it from another: one being cleaned, or a failure not yet redone. */
function holdingBatch(data, entity, materialId) {
  const links = entity === 'Kit' ? 'kitLinks' : 'itemLinks';
  return (data.equipmentBatches ?? []).find(
    (batch) =>
      (batch.status === 'CLEANING' || batch.status === 'PENDING' || (batch.status === 'FAILURE' && !batch.isRetried)) &&
      (batch[links] ?? []).some((entry) => entry.materialId === materialId),
  );
}

function materialByCode(data, barcode) {
  const kit = kitsOf(data).find((record) => record.barcode === barcode);
  if (kit) return { ...kit, entity: 'Kit', itemType: null };
  const item = itemsOf(data).find((record) => record.barcode === barcode);
  if (item) return { ...item, entity: 'Item', itemType: item.itemType?.name ?? null };
  for (const owner of kitsOf(data)) {
    const kitItem = (owner.kitItems ?? []).find((record) => record.barcode === barcode);
    if (kitItem) return { ...kitItem, entity: 'KitItem', itemType: kitItem.itemType?.name ?? null };
  }
  return null;
}

const ids = (list) => (Array.isArray(list) ? list : []);

export const handlers = {
  Equipments: (_variables, { data }) => ({
    equipments: data.equipments.map(({ id, name }) => ({ id, name })),
  }),
  TestTypes: (_variables, { data }) => ({ testTypes: data.testTypes }),
  TestResults: ({ where }, { data }) => ({ testResults: data.testResults.filter((result) => matches(result, where)) }),
  TestRoutines: ({ where }, { data }) => ({
    testRoutines: data.testRoutines.filter((routine) => matches(routine, where)),
  }),
  EquipmentBatchStatus: (_variables, { data }) => ({
    equipmentBatchStatusVariants: data.equipmentBatchStatusVariants,
  }),
  EquipmentsWithPagination: (variables, { data }) => ({
    equipmentsWithPagination: page(
      data.equipments.map((equipment) => ({
        ...equipment,
        sterilizationTypeId: equipment.sterilizationType?.id ?? equipment.sterilizationTypeId,
      })),
      variables,
    ),
  }),
  BatchesByEquipmentWithPagination: (variables, { data }) => ({
    batchesByEquipmentWithPagination: page(
      batchesOf(data, variables.id).map((batch) => batchRecord(data, batch)),
      variables,
    ),
  }),
  EquipmentBatchesWithPagination: (variables, { data }) => ({
    equipmentBatchesWithPagination: page(
      (data.equipmentBatches ?? []).map((batch) => batchRecord(data, batch)),
      variables,
    ),
  }),
  Batch: ({ id }, { data }) => {
    const equipment = findEquipment(data, id);
    const numbers = batchesOf(data, id).map((batch) => batch.batch);
    return {
      batch: {
        batch: Math.max(equipment.lastBatch ?? 0, ...numbers) + 1,
        sterilizationType: equipment.sterilizationType,
      },
    };
  },
  EquipmentBatch: ({ id }, { data }) => ({ equipmentBatch: batchRecord(data, findBatch(data, id)) }),

  EntityDetailsByBarcode: ({ barcode }, { data }) => {
    const material = materialByCode(data, barcode);
    if (!material) throw new ServerFailure('QR Code inexistente', 'UNEXISTING_QR_CODE');
    const holder = material.entity === 'KitItem' ? undefined : holdingBatch(data, material.entity, material.id);
    if (holder) {
      const code = holder.status === 'FAILURE' ? 'BATCH_IN_FAILURE' : 'BATCH_IN_CLEANING';
      throw new ServerFailure('Material vinculado a outro lote', code, {
        name: material.name,
        photo: material.photo,
        batch: holder.batch,
        equipmentName: byId(data.equipments, holder.equipmentId)?.name,
        batchStatus: holder.status === 'PENDING' ? 'CLEANING' : holder.status,
      });
    }
    return { entityDetailsByBarcode: material };
  },
  CreateEquipmentBatch: ({ input }, { data }) => {
    findEquipment(data, input.equipmentId);
    if (typeof input.batch !== 'number') throw new ServerFailure('Lote obrigatório', 'BAD_USER_INPUT');
    data.batchChanges.push({ document: 'CreateEquipmentBatch', input });
    let linkId = Math.max(
      0,
      ...(data.equipmentBatches ?? []).flatMap((b) => [...(b.kitLinks ?? []), ...(b.itemLinks ?? [])].map((l) => l.id)),
    );
    let sequence = 0;
    const linksOf = (list) => ids(list).map((materialId) => ({ id: ++linkId, sequence: ++sequence, materialId }));
    const batch = {
      id: nextId(data.equipmentBatches),
      equipmentId: input.equipmentId,
      batch: input.batch,
      status: 'CLEANING',
      isCycleFinished: false,
      isSuccess: false,
      isRetried: false,
      testRoutineId: input.testRoutineId ?? null,
      previousBatchId: input.previousBatchId ?? null,
      createdAt: new Date().toISOString(),
      kitLinks: linksOf(input.kitIds),
      itemLinks: linksOf(input.itemIds),
    };
    if (input.previousBatchId) {
      const previous = byId(data.equipmentBatches, input.previousBatchId);
      if (previous) previous.isRetried = true;
    }
    data.equipmentBatches.push(batch);
    return { createEquipmentBatch: batchRecord(data, batch) };
  },
  UpdateBatchPeriod: ({ input }, { data }) => {
    const batch = findBatch(data, input.id);
    data.batchChanges.push({ document: 'UpdateBatchPeriod', input });
    const start = new Date(input.startDate);
    const expiry = new Date(start);
    expiry.setMonth(expiry.getMonth() + 6);
    Object.assign(batch, {
      startDate: input.startDate,
      endDate: input.endDate,
      expirationDate: batch.testRoutineId ? null : expiry.toISOString(),
      isCycleFinished: true,
      status: 'PENDING',
    });
    return { updateBatchPeriod: batchRecord(data, batch) };
  },
  UpdateBatchStatus: ({ input }, { data }) => {
    const batch = findBatch(data, input.id);
    data.batchChanges.push({ document: 'UpdateBatchStatus', input });
    const previous = batch.previousBatchId ? byId(data.equipmentBatches, batch.previousBatchId) : null;
    Object.assign(batch, {
      isSuccess: input.isSuccess,
      reason: input.reason,
      testTypeId: input.testTypeId,
      status: input.isSuccess ? (previous ? 'RETRIED_SUCCESS' : 'SUCCESS') : 'FAILURE',
    });
    return { updateBatchStatus: batchRecord(data, batch) };
  },
  DeleteEquipment: ({ id }, { data }) => {
    const equipment = findEquipment(data, id);
    if (batchesOf(data, id).length || equipment.equipmentBatches?.length)
      throw new ServerFailure('Equipamento com lotes', 'EQUIPMENT_HAS_BATCHES');
    data.equipments = data.equipments.filter((record) => record.id !== id);
    data.batchChanges.push({ document: 'DeleteEquipment', id });
    return { deleteEquipment: { id: equipment.id, name: equipment.name } };
  },
};
