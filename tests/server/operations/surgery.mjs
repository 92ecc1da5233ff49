// Surgeries, unit surgeries and their material. Records come from `surgery-data.mjs` under
// `data.surgeryRecords` and `data.unitSurgeries`; kits and items are the home seeds, joined by id.
import { coerceInputValue, getNamedType } from 'graphql';
import { ServerFailure } from '../server.mjs';

const byId = (list, id) => (list ?? []).find((record) => record.id === id) ?? null;

/** The conditions the surgery screens build: equality, null, in, not, gte, contains, some and nesting. */
function matches(value, condition) {
  if (condition === null) return value === null || value === undefined;
  if (typeof condition !== 'object' || Array.isArray(condition)) return value === condition;
  return Object.entries(condition).every(([key, expected]) => {
    if (key === 'in') return expected.includes(value);
    if (key === 'not') return !matches(value, expected);
    if (key === 'gte') return value != null && new Date(value) >= new Date(expected);
    if (key === 'lte') return value != null && new Date(value) <= new Date(expected);
    if (key === 'equals') return value === expected;
    if (key === 'contains')
      return String(value ?? '')
        .toLowerCase()
        .includes(String(expected).toLowerCase());
    if (key === 'some') return Array.isArray(value) && value.some((entry) => matches(entry, expected));
    if (key === 'OR') return expected.some((part) => matches(value, part));
    if (key === 'AND') return expected.every((part) => matches(value, part));
    return matches(value?.[key], expected);
  });
}

// The time fields a `where` may bound beyond the record's own: the moments of the material flow.
const FLOW_TIMES = ['readyForCenterAt', 'readyForRoomAt', 'purgedCMEAt'];

/** Refuses bounds on a time that the filter form does not take: an unknown operator or no time. */
function checkTimeBounds(where, schema, type = 'Surgery') {
  const fields = schema.getType(type).getFields();
  const bounds = schema.getType('TimeBounds');
  const isTime = (name) =>
    FLOW_TIMES.includes(name) ||
    (/(Date|At)$/.test(name) && fields[name] && getNamedType(fields[name].type).name === 'String');
  for (const [name, condition] of Object.entries(where ?? {})) {
    if (name === 'AND' || name === 'OR') (condition ?? []).forEach((part) => checkTimeBounds(part, schema, type));
    else if (isTime(name) && condition && typeof condition === 'object')
      coerceInputValue(condition, bounds, (path, _value, error) => {
        throw new ServerFailure(
          `where.${name}${path.length ? `.${path.join('.')}` : ''}: ${error.message}`,
          'BAD_USER_INPUT',
        );
      });
  }
}

const allKits = (data) => [...(data.kits ?? []), ...(data.surgeryKits ?? [])];
const allItems = (data) => [...(data.items ?? []), ...(data.surgeryItems ?? [])];

/** Kits and items by id (the first of an id, as `byId` finds), built once for a request that joins many records. */
function materialIndex(data) {
  const index = (list) => {
    const byKey = new Map();
    for (const record of list) if (!byKey.has(record.id)) byKey.set(record.id, record);
    return byKey;
  };
  return { kits: index(allKits(data)), items: index(allItems(data)) };
}

function joined(data, record, index = materialIndex(data)) {
  const pick = (ids, byKey) => (ids ?? []).map((id) => byKey.get(id)).filter(Boolean);
  return { ...record, kits: pick(record.kitIds, index.kits), items: pick(record.itemIds, index.items) };
}

// The material flow: what a read code means for a surgery, and the states the four kiosks move it through.
const details = (record, entity) => ({ ...record, entity });

function materialByCode(data, barcode, entity) {
  const kit = entity !== 'Item' && allKits(data).find((record) => record.barcode === barcode);
  if (kit) return details(kit, 'Kit');
  const item = entity !== 'Kit' && allItems(data).find((record) => record.barcode === barcode);
  return item ? details(item, 'Item') : null;
}

function isReserved(surgery, material) {
  const ids = material.entity === 'Kit' ? surgery.kitIds : surgery.itemIds;
  return (ids ?? []).includes(material.id);
}

function mismatch(material) {
  const code = material.entity === 'Kit' ? 'SURGERY_KIT_MISMATCH' : 'SURGERY_ITEM_MISMATCH';
  return new ServerFailure('Material não pertence a essa cirurgia', code, material);
}

function setStatus(data, entity, ids, code, statuses) {
  const list = entity === 'Kit' ? allKits(data) : allItems(data);
  for (const id of ids ?? []) {
    const record = byId(list, id);
    if (record) record.status = statuses[code] ?? { name: code, code };
  }
}

function statusesOf(data) {
  const byCode = {};
  for (const record of [...allKits(data), ...allItems(data)])
    if (record.status?.code) byCode[record.status.code] = record.status;
  return {
    IN_USE: { id: 3, name: 'Em uso', code: 'IN_USE', variant: 'WARNING' },
    PURGE: { id: 6, name: 'Expurgo', code: 'PURGE', variant: 'DANGER' },
    STOCK_RETURN: { id: 7, name: 'Retorno ao arsenal', code: 'STOCK_RETURN', variant: 'WARNING' },
    INITIAL: { id: 1, name: 'Em limpeza', code: 'INITIAL', variant: 'WARNING' },
    ...byCode,
  };
}

/** A surgery as the page's filters see it: the ids beside the records. */
function filterView(surgery) {
  return {
    ...surgery,
    locationId: surgery.location?.id,
    departmentId: surgery.location?.department?.id,
    medicalSpecialtyId: surgery.medicalSpecialty?.id,
    surgeryTypeId: surgery.surgeryType?.id,
  };
}

function sortBy(records, orderBy) {
  const [field, direction] = Object.entries(orderBy ?? {})[0] ?? [];
  if (!field) return records;
  const sign = direction === 'desc' ? -1 : 1;
  return [...records].sort((a, b) => sign * String(a[field] ?? '').localeCompare(String(b[field] ?? '')));
}

const overlaps = (surgery, start, end) =>
  new Date(surgery.startDate) <= new Date(end) && new Date(surgery.endDate) >= new Date(start);

/** Material reserved by another live surgery whose period meets this one is not free. */
function reservedIds(data, field, { startDate, endDate, ignoreSurgeryId }) {
  const reserved = new Set();
  for (const surgery of data.surgeryRecords ?? []) {
    if (surgery.id === ignoreSurgeryId || surgery.isCancelled || surgery.endedAt) continue;
    if (overlaps(surgery, startDate, endDate)) for (const id of surgery[field] ?? []) reserved.add(id);
  }
  return reserved;
}

const materialView = (record) => ({
  ...record,
  arsenalTypeId: record.arsenalType?.id,
  sterilizationTypeId: record.sterilizationType?.id,
  medicalSpecialtyId: record.medicalSpecialty?.id,
  statusId: record.status?.id,
  locationId: record.location?.id,
});

function available(data, list, field, variables) {
  const reserved = reservedIds(data, field, variables);
  const free = (list ?? []).filter(
    (record) =>
      record.status?.code === 'AVAILABLE' &&
      !reserved.has(record.id) &&
      matches(materialView(record), variables.where ?? {}),
  );
  return sortBy(free, variables.orderBy);
}

/** The surgery's containers with their material, and the reserved material outside any. */
function containersOf(data, surgery) {
  const record = joined(data, surgery);
  const containers = (data.surgeryContainers ?? []).filter((container) => container.surgeryId === surgery.id);
  const inside = new Set(
    containers.flatMap((c) => [...c.kitIds.map((id) => `Kit-${id}`), ...c.itemIds.map((id) => `Item-${id}`)]),
  );
  const all = [...record.kits.map((kit) => details(kit, 'Kit')), ...record.items.map((item) => details(item, 'Item'))];
  // The container documents name an item's type by its name.
  const flat = all.map((material) => ({ ...material, itemType: material.itemType?.name ?? null }));
  return {
    containers: containers.map((container) => ({
      id: container.id,
      barcode: container.barcode,
      entities: flat
        .filter((material) => (material.entity === 'Kit' ? container.kitIds : container.itemIds).includes(material.id))
        .map((material) => ({
          ...material,
          containerId: container.id,
          containerBarcode: container.barcode,
          isInCurrentContainer: true,
          kitItemsCount: material.kitItems?.length ?? null,
        })),
    })),
    entitiesOutsideContainers: flat.filter((material) => !inside.has(`${material.entity}-${material.id}`)),
  };
}

/** The seeded history of a surgery, else one entry per material with its current status. */
function historyOf(data, surgery) {
  const seeded = (data.surgeryHistory ?? []).filter((entry) => entry.surgeryId === surgery.id);
  if (seeded.length > 0 || !(data.surgeryKits ?? []).length) return seeded;
  const record = joined(data, surgery);
  return [
    ...record.kits.map((kit, index) => ({ id: index + 1, surgeryId: surgery.id, kit, status: kit.status })),
    ...record.items.map((item, index) => ({ id: 100 + index, surgeryId: surgery.id, item, status: item.status })),
  ];
}

function surgeryOf(data, id) {
  const surgery = byId(data.surgeryRecords, id);
  if (!surgery) throw new ServerFailure('Cirurgia não encontrada', 'NOT_FOUND');
  return surgery;
}

function saveInput(data, input, record) {
  const room = byId(data.surgeryRooms, input.locationId);
  const fields = { ...input };
  delete fields.locationId;
  delete fields.surgeryTypeId;
  delete fields.medicalSpecialtyId;
  return Object.assign(record, fields, {
    location: room ? { id: room.id, name: room.name, code: room.code, department: room.department } : null,
    surgeryType: byId(data.surgeryTypes, input.surgeryTypeId),
    medicalSpecialty: byId(data.medicalSpecialties, input.medicalSpecialtyId),
  });
}

export const handlers = {
  Locations: ({ where }, { data }) => {
    const places = [...(data.surgeryRooms ?? []), ...(data.units ?? [])];
    // The filters name a room's department by its id.
    const view = (place) => ({ ...place, departmentId: place.department?.id });
    return {
      locations: places.filter((place) => matches(view(place), where ?? {})).map(({ id, name }) => ({ id, name })),
    };
  },
  Departments: ({ where }, { data }) => {
    const rooms = data.surgeryRooms ?? [];
    const withRooms = (data.surgeryDepartments ?? []).map((department) => ({
      ...department,
      locations: rooms.filter((room) => room.department?.id === department.id),
    }));
    return {
      departments: withRooms
        .filter((department) => matches(department, where ?? {}))
        .map(({ id, name }) => ({ id, name })),
    };
  },
  KitItemStatuses: (_variables, { data }) => ({ kitItemStatuses: data.kitItemStatuses ?? [] }),
  SurgeryTypes: (_variables, { data }) => ({
    surgeryTypes: (data.surgeryTypes ?? []).map(({ id, name }) => ({ id, name })),
  }),
  Surgery: ({ id, whereKits }, { data }) => {
    const surgery = byId(data.surgeryRecords, id);
    if (!surgery) return { surgery: null };
    const record = joined(data, surgery);
    return { surgery: { ...record, kits: record.kits.filter((kit) => matches(materialView(kit), whereKits ?? {})) } };
  },
  Surgeries: ({ where, orderBy }, { data, schema }) => {
    checkTimeBounds(where, schema);
    const index = materialIndex(data);
    const list = (data.surgeryRecords ?? [])
      .map((surgery) => joined(data, surgery, index))
      .filter((surgery) => matches(filterView(surgery), where ?? {}));
    return { surgeries: sortBy(list, orderBy) };
  },
  SurgeryEntityStatusHistory: ({ id }, { data }) => ({
    surgeryEntityStatusHistory: {
      ...joined(data, surgeryOf(data, id)),
      surgeryEntityStatusHistory: historyOf(data, surgeryOf(data, id)),
    },
  }),
  FindContainersBySurgery: ({ surgeryId }, { data }) => {
    const surgery = surgeryOf(data, surgeryId);
    return {
      findContainersBySurgery: {
        description: surgery.description,
        surgery,
        ...containersOf(data, surgery),
      },
    };
  },
  AvailableKitsToSurgery: (variables, { data }) => ({
    availableKitsToSurgery: available(data, data.kits, 'kitIds', variables),
  }),
  AvailableItemsToSurgery: (variables, { data }) => ({
    availableItemsToSurgery: available(data, data.items, 'itemIds', variables),
  }),
  UnitSurgeries: ({ where }, { data, schema }) => {
    checkTimeBounds(where, schema, 'UnitSurgery');
    const index = materialIndex(data);
    return {
      unitSurgeries: (data.unitSurgeries ?? [])
        .filter((record) => matches(record, where ?? {}))
        .map((record) => ({ ...joined(data, record, index), location: byId(data.units, record.locationId) })),
    };
  },
  UnitSurgery: ({ id }, { data }) => {
    const record = byId(data.unitSurgeries, id);
    return { unitSurgery: record ? { ...joined(data, record), location: byId(data.units, record.locationId) } : null };
  },
  CreateSurgery: ({ input }, { data }) => {
    const id = Math.max(0, ...(data.surgeryRecords ?? []).map((surgery) => surgery.id)) + 1;
    const record = saveInput(data, input, {
      id,
      isReadyForCenter: false,
      isReadyForRoom: false,
      isPurgedCME: false,
      isCancelled: false,
      startedAt: null,
      endedAt: null,
    });
    data.surgeryRecords.push(record);
    return { createSurgery: record };
  },
  UpdateSurgery: ({ input }, { data }) => {
    const record = surgeryOf(data, input.id);
    if (record.isCancelled || record.endedAt) throw new ServerFailure('Cirurgia não pode ser alterada', 'BAD_REQUEST');
    return { updateSurgery: saveInput(data, input, record) };
  },
  CancelSurgery: ({ input }, { data }) => {
    const record = surgeryOf(data, input.id);
    Object.assign(record, { isCancelled: true, cancellationReason: input.cancellationReason });
    return { cancelSurgery: record };
  },
  ReleaseSurgeryToRoom: ({ id }, { data }) => ({
    releaseSurgeryToRoom: Object.assign(surgeryOf(data, id), {
      isReadyForRoom: true,
      readyForRoomAt: new Date().toISOString(),
    }),
  }),
  StartSurgery: ({ id }, { data }) => {
    const surgery = surgeryOf(data, id);
    const statuses = statusesOf(data);
    setStatus(data, 'Kit', surgery.kitIds, 'IN_USE', statuses);
    setStatus(data, 'Item', surgery.itemIds, 'IN_USE', statuses);
    return { startSurgery: Object.assign(surgery, { startedAt: surgery.startedAt ?? new Date().toISOString() }) };
  },
  FinishSurgery: ({ input }, { data }) => {
    const surgery = surgeryOf(data, input?.id);
    if (surgery.endedAt) throw new ServerFailure('Cirurgia já finalizada', 'BAD_REQUEST');
    const statuses = statusesOf(data);
    setStatus(data, 'Kit', input.usedKits, 'PURGE', statuses);
    setStatus(data, 'Item', input.usedItems, 'PURGE', statuses);
    setStatus(data, 'Kit', input.nonUsedKits, 'STOCK_RETURN', statuses);
    setStatus(data, 'Item', input.nonUsedItems, 'STOCK_RETURN', statuses);
    return { finishSurgery: Object.assign(surgery, { endedAt: new Date().toISOString() }) };
  },
  UpdateMaterialFlowPurgeCMESurgery: ({ input }, { data }) => {
    const surgery = surgeryOf(data, input?.id);
    const entity = input?.entity === 'KIT' ? 'Kit' : input?.entity === 'ITEM' ? 'Item' : null;
    const material = entity && materialByCode(data, input.barcode, entity);
    if (!material || !isReserved(surgery, material)) throw mismatch(material ?? { entity: entity ?? 'Kit' });
    if (material.status?.code !== 'PURGE') throw new ServerFailure('Material já deu entrada no CME', 'BAD_REQUEST');
    setStatus(data, entity, [material.id], 'INITIAL', statusesOf(data));
    return { updateMaterialFlowPurgeCMESurgery: surgery };
  },
  PurgeCMESurgery: ({ input }, { data }) => {
    const surgery = surgeryOf(data, input?.id);
    const record = joined(data, surgery);
    if ([...record.kits, ...record.items].some((material) => material.status?.code === 'PURGE'))
      throw new ServerFailure('Há materiais aguardando entrada no CME', 'BAD_REQUEST');
    return {
      purgeCMESurgery: Object.assign(surgery, { isPurgedCME: true, purgedCMEAt: new Date().toISOString() }),
    };
  },
  GetStockOutputContainerDetails: ({ stockOutputInput }, { data }) => {
    const { surgeryId, barcode, entity, allowNonRelatedEntities } = stockOutputInput;
    const surgery = surgeryOf(data, surgeryId);
    const container = (data.surgeryContainers ?? []).find((record) => record.barcode === barcode);
    if (container && !entity) {
      if (container.surgeryId !== surgeryId)
        throw new ServerFailure('Container de outra cirurgia', 'SURGERY_CONTAINER_MISMATCH', {});
      const inside = joined(data, container);
      return {
        getStockOutputContainerDetails: [
          ...inside.kits.map((kit) => details(kit, 'Kit')),
          ...inside.items.map((item) => details(item, 'Item')),
        ],
      };
    }
    const material = materialByCode(data, barcode, entity);
    if (!material) throw new ServerFailure('Material não encontrado', 'NOT_FOUND');
    if (!allowNonRelatedEntities && !isReserved(surgery, material)) throw mismatch(material);
    return { getStockOutputContainerDetails: [material] };
  },
  GetStockOutputDetails: ({ stockOutputInput }, { data }) => {
    const { surgeryId, barcode, entity, allowNonRelatedEntities } = stockOutputInput;
    const surgery = surgeryOf(data, surgeryId);
    const material = materialByCode(data, barcode, entity);
    // No material of the kind asked for: the reader then asks for the other kind.
    if (!material) throw new ServerFailure('Material não encontrado', 'NOT_FOUND');
    if (!allowNonRelatedEntities && !isReserved(surgery, material)) throw mismatch(material);
    return { getStockOutputDetails: material };
  },
  CreateUnitSurgery: ({ input }, { data }) => {
    const id = Math.max(0, ...(data.unitSurgeries ?? []).map((record) => record.id)) + 1;
    const record = { id, createdAt: new Date().toISOString(), ...input };
    data.unitSurgeries.push(record);
    return { createUnitSurgery: { ...joined(data, record), location: byId(data.units, input.locationId) } };
  },
};
