// The item name and supplier lookups, the item and equipment queries, and the kit, item and equipment
// create and update mutations; a created kit is read back through the shared Kit query. Pictures sent as
// data URLs are stored under /uploads/ and the record keeps their path, as the real server does.
import { ServerFailure } from '../server.mjs';
import { consult } from './inspection.mjs';
import { equipmentWithBatches } from './equipment.mjs';

const byId = (list, id) => (list ?? []).find((record) => record.id === id) ?? null;
const nextId = (list, floor) => Math.max(floor, ...(list ?? []).map((record) => record.id)) + 1;

function storePicture(data, photo, name) {
  if (typeof photo !== 'string') return photo ?? null;
  const match = /^data:(image\/[a-z+]+);base64,(.*)$/s.exec(photo);
  if (!match) return photo;
  const extension = match[1].split('/')[1].replace('jpeg', 'jpg').replace('svg+xml', 'svg');
  const path = `registration/${name}-${(data.uploadCounter = (data.uploadCounter ?? 0) + 1)}.${extension}`;
  data.uploads.set(path, { type: match[1], body: Buffer.from(match[2], 'base64') });
  return path;
}

function lookup(data, listName, id, label) {
  const record = byId(data[listName], id);
  if (!record) throw new ServerFailure(`${label} ${id} não encontrado`, 'NOT_FOUND');
  return record;
}

/** A code that any material already holds is refused, like the real server does. */
function refuseTakenCode(data, barcode, ownId) {
  if (!barcode) return;
  const holder = consult(data, barcode);
  if (holder && holder.id !== ownId) throw new ServerFailure('QR Code já cadastrado', 'EXISTING_QR_CODE', { barcode });
}

function positiveWeight(weight, label) {
  if (weight !== undefined && weight !== null && !(weight > 0))
    throw new ServerFailure(`Peso inválido: ${label}`, 'INVALID_WEIGHT', { weight });
}

function kitItemsOf(data, kitId, entries) {
  return entries.map((entry, index) => {
    positiveWeight(entry.weight, entry.name);
    refuseTakenCode(data, entry.barcode);
    if (entry.barcode && entries.some((other, at) => at !== index && other.barcode === entry.barcode))
      throw new ServerFailure('QR Code repetido', 'EXISTING_QR_CODE', { barcode: entry.barcode });
    return {
      id: kitId * 100 + index + 1,
      barcode: entry.barcode ?? null,
      name: entry.name,
      shortName: entry.shortName ?? null,
      photo: storePicture(data, entry.photo, `kit-${kitId}-item-${index + 1}`),
      weight: entry.weight,
      isPackage: entry.isPackage,
      itemType: entry.itemTypeId ? lookup(data, 'itemTypes', entry.itemTypeId, 'Tipo de item') : null,
      packageType: entry.packageTypeId ? lookup(data, 'packageTypes', entry.packageTypeId, 'Tipo de caixa') : null,
    };
  });
}

function kitFields(data, id, input) {
  return {
    barcode: input.barcode,
    name: input.name,
    description: input.description ?? '',
    supplier: input.supplier,
    doctor: input.doctor,
    arsenalType: lookup(data, 'arsenalTypes', input.arsenalTypeId, 'Tipo de arsenal'),
    sterilizationType: lookup(data, 'sterilizationTypes', input.sterilizationTypeId, 'Esterilização'),
    medicalSpecialty: lookup(data, 'medicalSpecialties', input.medicalSpecialtyId, 'Especialidade'),
    kitItems: kitItemsOf(data, id, input.kitItems),
  };
}

function itemFields(data, id, input) {
  positiveWeight(input.weight, input.name);
  return {
    barcode: input.barcode ?? null,
    name: input.name,
    description: input.description ?? '',
    supplier: input.supplier,
    doctor: input.doctor,
    arsenalType: lookup(data, 'arsenalTypes', input.arsenalTypeId, 'Tipo de arsenal'),
    sterilizationType: lookup(data, 'sterilizationTypes', input.sterilizationTypeId, 'Esterilização'),
    itemType: lookup(data, 'itemTypes', input.itemTypeId, 'Tipo de item'),
  };
}

function findMaterial(list, { id, barcode }, label) {
  const record = (list ?? []).find((entry) => (id != null ? entry.id === id : entry.barcode === barcode));
  if (!record) throw new ServerFailure(`${label} não encontrado`, 'NOT_FOUND');
  return record;
}

export const handlers = {
  ItemNames: (_v, { data }) => ({ itemNames: data.itemNames }),
  Suppliers: (_v, { data }) => ({ suppliers: data.suppliers }),

  Item: (variables, { data }) => ({
    item: findMaterial([...(data.items ?? []), ...(data.inspectionItems ?? [])], variables, 'Item'),
  }),

  CreateKit: ({ input }, { data }) => {
    refuseTakenCode(data, input.barcode);
    const id = nextId(data.kits, 5000);
    const kit = {
      id,
      ...kitFields(data, id, input),
      photo: storePicture(data, input.photo, `kit-${id}`),
      initialWeight: input.initialWeight,
      finalWeight: input.finalWeight,
      hasWeightDivergence: false,
      weightDivergenceReason: null,
      status: { id: 1, name: 'Inicial', code: 'INITIAL', variant: 'INFO' },
      location: input.locationId ? { id: input.locationId, name: null } : null,
    };
    data.kits.push(kit);
    data.registrations.push({ document: 'CreateKit', input });
    return { createKit: kit };
  },
  UpdateKit: ({ input }, { data }) => {
    const kit = findMaterial(data.kits, { id: input.id }, 'Kit');
    refuseTakenCode(data, input.barcode, kit.id);
    const fields = kitFields(data, kit.id, { ...input, kitItems: [] });
    fields.kitItems = kitItemsOf({ ...data, kits: data.kits.filter((other) => other !== kit) }, kit.id, input.kitItems);
    Object.assign(kit, fields);
    if (input.photo !== undefined) kit.photo = storePicture(data, input.photo, `kit-${kit.id}`);
    if (input.initialWeight !== undefined) kit.initialWeight = input.initialWeight;
    if (input.finalWeight !== undefined) kit.finalWeight = input.finalWeight;
    data.registrations.push({ document: 'UpdateKit', input });
    return { updateKit: kit };
  },
  CreateItem: ({ input }, { data }) => {
    const group = [...(input.linkedItems ?? []), input];
    group.forEach((entry, index) => {
      refuseTakenCode(data, entry.barcode);
      if (entry.barcode && group.some((other, at) => at !== index && other.barcode === entry.barcode))
        throw new ServerFailure('QR Code repetido', 'EXISTING_QR_CODE', { barcode: entry.barcode });
    });
    const created = group.map((entry) => {
      const id = nextId(data.items, 6000);
      const item = {
        id,
        ...itemFields(data, id, entry),
        photo: storePicture(data, entry.photo, `item-${id}`),
        weight: entry.weight,
        tasyKitId: null,
        tasySupplierId: null,
        location: entry.locationId ? { id: entry.locationId, name: null, code: null } : null,
        status: { id: 1, name: 'Inicial', code: 'INITIAL', variant: 'INFO' },
        linkedItem: { items: [] },
      };
      data.items.push(item);
      return item;
    });
    for (const item of created) item.linkedItem = { items: created.filter((other) => other !== item) };
    data.registrations.push({ document: 'CreateItem', input });
    return { createItem: created[created.length - 1] };
  },
  UpdateItem: ({ input }, { data }) => {
    const item = findMaterial(data.items, { id: input.id }, 'Item');
    refuseTakenCode(data, input.barcode, item.id);
    Object.assign(item, itemFields(data, item.id, input));
    if (input.photo !== undefined) item.photo = storePicture(data, input.photo, `item-${item.id}`);
    data.registrations.push({ document: 'UpdateItem', input });
    return { updateItem: item };
  },

  Equipment: ({ id, batchInclude }, { data }) => {
    const equipment = byId(data.equipments, id);
    if (!equipment) throw new ServerFailure('Equipamento não encontrado', 'NOT_FOUND');
    return { equipment: equipmentWithBatches(data, equipment, batchInclude) };
  },
  CreateEquipment: ({ input }, { data }) => {
    const id = nextId(data.equipments, 0);
    const equipment = {
      id,
      name: input.name,
      license: input.license,
      lastBatch: input.lastBatch,
      photo: storePicture(data, input.photo, `equipment-${id}`),
      createdAt: new Date().toISOString(),
      sterilizationType: lookup(data, 'sterilizationTypes', input.sterilizationTypeId, 'Esterilização'),
      sterilizationTypeId: input.sterilizationTypeId,
      equipmentBatches: [],
    };
    data.equipments.push(equipment);
    data.registrations.push({ document: 'CreateEquipment', input });
    return { createEquipment: equipment };
  },
  UpdateEquipment: ({ input }, { data }) => {
    const equipment = byId(data.equipments, input.id);
    if (!equipment) throw new ServerFailure('Equipamento não encontrado', 'NOT_FOUND');
    Object.assign(equipment, {
      name: input.name,
      license: input.license,
      lastBatch: input.lastBatch,
      sterilizationType: lookup(data, 'sterilizationTypes', input.sterilizationTypeId, 'Esterilização'),
    });
    if (input.photo !== undefined) equipment.photo = storePicture(data, input.photo, `equipment-${equipment.id}`);
    data.registrations.push({ document: 'UpdateEquipment', input });
    return { updateEquipment: equipment };
  },
};
