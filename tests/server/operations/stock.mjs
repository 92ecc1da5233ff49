// The arsenal: stock input, single output to the second store, release of a surgery's material to
// the surgical center, its containers with their seals, and the stock lists. Every confirmed batch is
// kept for the tests: `data.stockInputs`, `data.singleOutputs`, `data.stockReleases`; created
// containers join `data.surgeryContainers` (so the surgical center can read them) with their seals,
// and their update releases the surgery to the surgical center.
import { ServerFailure } from '../server.mjs';

const kitsOf = (data) => [...(data.inspectionKits ?? []), ...(data.kits ?? []), ...(data.surgeryKits ?? [])];
const itemsOf = (data) => [...(data.inspectionItems ?? []), ...(data.items ?? []), ...(data.surgeryItems ?? [])];
const byId = (list, id) => list.find((record) => record.id === id) ?? null;

const statuses = {
  AVAILABLE: { id: 2, name: 'Disponível', code: 'AVAILABLE', variant: 'SUCCESS' },
  IN_TRANSPORTATION: { id: 4, name: 'Em transporte', code: 'IN_TRANSPORTATION', variant: 'WARNING' },
  ARSENAL_2: { id: 8, name: 'Arsenal 2', code: 'ARSENAL_2', variant: 'SUCCESS' },
};

function recordOf(data, { entity, id }) {
  if (entity === 'Kit') return byId(kitsOf(data), id);
  if (entity === 'Item') return byId(itemsOf(data), id);
  if (entity === 'KitItem') {
    for (const kit of kitsOf(data)) {
      const kitItem = byId(kit.kitItems ?? [], id);
      if (kitItem) return kitItem;
    }
  }
  return null;
}

function requireAll(data, entities) {
  if (!entities?.length) throw new ServerFailure('Nenhum material informado', 'BAD_USER_INPUT');
  return entities.map((entry) => {
    const record = recordOf(data, entry);
    if (!record) throw new ServerFailure(`${entry.entity} ${entry.id} não encontrado`, 'NOT_FOUND');
    return record;
  });
}

function materialByCode(data, barcode) {
  const kit = kitsOf(data).find((record) => record.barcode === barcode);
  if (kit) return { ...kit, entity: 'Kit' };
  const item = itemsOf(data).find((record) => record.barcode === barcode);
  if (item) return { ...item, entity: 'Item', itemType: item.itemType?.name ?? null };
  for (const owner of kitsOf(data)) {
    const kitItem = (owner.kitItems ?? []).find((record) => record.barcode === barcode);
    if (kitItem) return { ...kitItem, entity: 'KitItem', itemType: kitItem.itemType?.name ?? null };
  }
  return null;
}

function surgeryOf(data, id) {
  const surgery = byId(data.surgeryRecords ?? [], id);
  if (!surgery) throw new ServerFailure('Cirurgia não encontrada', 'NOT_FOUND');
  return surgery;
}

const containerEntity = (data, container, { entity, id }) => {
  const record = recordOf(data, { entity, id }) ?? {};
  return {
    id,
    name: record.name ?? null,
    entity,
    photo: record.photo ?? null,
    containerId: container?.id ?? null,
    containerBarcode: container?.barcode ?? null,
    isInCurrentContainer: false,
    kitItemsCount: entity === 'Kit' ? (record.kitItems?.length ?? 0) : null,
  };
};

const materialsOf = (container) => [
  ...(container.kitIds ?? []).map((id) => ({ entity: 'Kit', id })),
  ...(container.itemIds ?? []).map((id) => ({ entity: 'Item', id })),
];

/** The containers of a surgery as the page reads them back, each naming its own materials. */
function surgeryContainers(data, surgeryId, loose = []) {
  const surgery = surgeryOf(data, surgeryId);
  const containers = (data.surgeryContainers ?? []).filter((container) => container.surgeryId === surgeryId);
  const packed = new Set(containers.flatMap((container) => materialsOf(container).map((m) => `${m.entity}:${m.id}`)));
  return {
    description: surgery.containerDescription ?? null,
    surgery,
    containers: containers.map((container) => ({
      id: container.id,
      barcode: container.barcode,
      seals: container.seals ?? [],
      entities: materialsOf(container).map((material) => ({
        ...containerEntity(data, container, material),
        isInCurrentContainer: true,
      })),
    })),
    entitiesOutsideContainers: loose
      .filter((material) => !packed.has(`${material.entity}:${material.id}`))
      .map((material) => containerEntity(data, null, material)),
  };
}

function setStatus(records, status, location) {
  for (const record of records) {
    record.status = status;
    if (location !== undefined) record.location = location;
  }
}

/** The list filters the stock screens send: equality, in, null tests, contains, nesting. */
function matches(value, condition) {
  if (condition === null) return value === null || value === undefined;
  if (typeof condition !== 'object' || Array.isArray(condition)) return value === condition;
  return Object.entries(condition).every(([key, expected]) => {
    if (key === 'in') return expected.includes(value);
    if (key === 'is') return matches(value, expected);
    if (key === 'isNot') return !matches(value, expected);
    if (key === 'contains')
      return String(value ?? '')
        .toLowerCase()
        .includes(String(expected).toLowerCase());
    if (key === 'OR') return expected.some((part) => matches(value, part));
    if (key === 'AND') return expected.every((part) => matches(value, part));
    return matches(value?.[key], expected);
  });
}

/** One order field, by value or, for `{ field: { _count } }`, by the length of a list. */
function sorted(records, orderBy) {
  const [field, direction] = Object.entries(orderBy ?? {})[0] ?? [];
  if (!field) return records;
  const counted = typeof direction === 'object';
  const sign = (counted ? direction._count : direction) === 'desc' ? -1 : 1;
  const key = (record) => (counted ? (record[field]?.length ?? 0) : (record[field] ?? ''));
  return [...records].sort((a, b) => {
    const [x, y] = [key(a), key(b)];
    return sign * (typeof x === 'number' ? x - y : String(x).localeCompare(String(y)));
  });
}

// The lookup filters name a record's relations by their id (`statusId`, `locationId`, ...).
const relations = ['status', 'location', 'arsenalType', 'sterilizationType', 'medicalSpecialty', 'itemType'];
const filterable = (record) => ({
  ...record,
  ...Object.fromEntries(relations.map((name) => [`${name}Id`, record[name]?.id])),
});

function page(records, { skip = 0, take, where, orderBy }) {
  const found = sorted(
    records.filter((record) => matches(filterable(record), where ?? {})),
    orderBy,
  );
  return { total: found.length, list: found.slice(skip, take ? skip + take : undefined) };
}

export const handlers = {
  KitsWithPagination: (variables, { data }) => ({ kitsWithPagination: page(data.kits ?? [], variables) }),
  ItemsWithPagination: (variables, { data }) => ({ itemsWithPagination: page(data.items ?? [], variables) }),
  ItemWithFilteredLinkedItems: ({ id, whereLinkedItems, orderLinkedItems }, { data }) => {
    const item = byId(itemsOf(data), id);
    if (!item) return { itemWithFilteredLinkedItems: null };
    if (!item.linkedItem) return { itemWithFilteredLinkedItems: item };
    const linked = (item.linkedItem.items ?? []).filter((entry) => matches(filterable(entry), whereLinkedItems ?? {}));
    return {
      itemWithFilteredLinkedItems: {
        ...item,
        linkedItem: { ...item.linkedItem, items: sorted(linked, orderLinkedItems) },
      },
    };
  },
  DeleteKit: ({ id }, { data }) => {
    const kit = byId(data.kits ?? [], id);
    if (!kit) throw new ServerFailure('Kit não encontrado', 'NOT_FOUND');
    data.kits = data.kits.filter((record) => record.id !== id);
    return { deleteKit: kit };
  },
  DeleteItem: ({ id }, { data }) => {
    const item = byId(data.items ?? [], id);
    if (!item) throw new ServerFailure('Item não encontrado', 'NOT_FOUND');
    data.items = data.items.filter((record) => record.id !== id);
    return { deleteItem: item };
  },
  FinishStockInput: ({ input }, { data }) => {
    const records = requireAll(data, input.entities);
    setStatus(records, statuses.AVAILABLE);
    data.stockInputs.push(input.entities);
    return { finishStockInput: records.map((record) => ({ id: record.id })) };
  },
  GetSingleStockOutputDetails: ({ barcode }, { data }) => {
    const material = materialByCode(data, barcode);
    if (!material) throw new ServerFailure('QR Code inexistente', 'UNEXISTING_QR_CODE');
    if (material.status?.code === 'ARSENAL_2')
      throw new ServerFailure('Material já está no arsenal 2', 'EXISTING_QR_CODE', material);
    return { getSingleStockOutputDetails: material };
  },
  SingleStockOutput: ({ input }, { data }) => {
    const records = requireAll(data, input.entities);
    setStatus(records, statuses.ARSENAL_2);
    data.singleOutputs.push(input.entities);
    return { singleStockOutput: records.map((record) => ({ id: record.id })) };
  },
  ReleaseSurgeryToCenter: ({ input }, { data }) => {
    const surgery = surgeryOf(data, input.id);
    if (surgery.isCancelled) throw new ServerFailure('Cirurgia cancelada', 'BAD_REQUEST');
    if (surgery.isReadyForCenter) throw new ServerFailure('Cirurgia já liberada', 'BAD_REQUEST');
    setStatus(requireAll(data, input.entities), statuses.IN_TRANSPORTATION);
    data.stockReleases.push(input);
    return {
      releaseSurgeryToCenter: Object.assign(surgery, {
        isReadyForCenter: true,
        readyForCenterAt: new Date().toISOString(),
      }),
    };
  },
  CreateManyContainers: ({ input }, { data }) => {
    surgeryOf(data, input.surgeryId);
    data.surgeryContainers ??= [];
    // A material of the surgery goes in one of its containers only.
    const packed = new Set(
      data.surgeryContainers
        .filter((container) => container.surgeryId === input.surgeryId)
        .flatMap((container) => materialsOf(container).map((m) => `${m.entity}:${m.id}`)),
    );
    for (const container of input.containers)
      for (const entry of container.entities) {
        const key = entry.kitId != null ? `Kit:${entry.kitId}` : `Item:${entry.itemId}`;
        if (packed.has(key)) throw new ServerFailure('Material já está em um container', 'BAD_REQUEST');
      }
    for (const container of input.containers) {
      const id = Math.max(0, ...data.surgeryContainers.map((record) => record.id)) + 1;
      data.surgeryContainers.push({
        id,
        barcode: `CONTAINER-${id}`,
        surgeryId: input.surgeryId,
        kitIds: container.entities.filter((entry) => entry.kitId != null).map((entry) => entry.kitId),
        itemIds: container.entities.filter((entry) => entry.itemId != null).map((entry) => entry.itemId),
        seals: [],
      });
    }
    return { createManyContainers: surgeryContainers(data, input.surgeryId) };
  },
  UpdateManyContainers: ({ input }, { data }) => {
    const containers = input.containers.map((entry) => {
      const container = byId(data.surgeryContainers ?? [], entry.id);
      if (!container) throw new ServerFailure(`Container ${entry.id} não encontrado`, 'NOT_FOUND');
      if (entry.seals.length < 2 || entry.seals.some((seal) => !seal.name?.trim()))
        throw new ServerFailure('Cada container precisa de dois lacres', 'BAD_USER_INPUT');
      return { container, seals: entry.seals };
    });
    const surgeryId = containers[0]?.container.surgeryId;
    let sealId = Math.max(0, ...(data.surgeryContainers ?? []).flatMap((c) => (c.seals ?? []).map((s) => s.id)));
    for (const { container, seals } of containers)
      container.seals = seals.map((seal) => ({ id: seal.id ?? ++sealId, name: seal.name }));
    const surgery = surgeryOf(data, surgeryId);
    surgery.containerDescription = input.description ?? null;
    // Sealed and listed, the material leaves for the surgical center, as a release without containers.
    if (input.entities?.length) setStatus(requireAll(data, input.entities), statuses.IN_TRANSPORTATION);
    Object.assign(surgery, { isReadyForCenter: true, readyForCenterAt: new Date().toISOString() });
    data.containerUpdates.push(input);
    return { updateManyContainers: surgeryContainers(data, surgeryId, input.entities) };
  },
  DeleteManyContainers: ({ containerIds }, { data }) => {
    data.surgeryContainers = (data.surgeryContainers ?? []).filter((record) => !containerIds.includes(record.id));
    data.deletedContainers.push(...containerIds);
    return { deleteManyContainers: true };
  },
};
