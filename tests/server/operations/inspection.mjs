// The look-up of a code and the inspection's verdicts and printed tags. Every call is kept in
// `data.inspections` / `data.printedTags` (besides the request log) for the tests to read.
import { ServerFailure } from '../server.mjs';

const kitsOf = (data) => [...(data.inspectionKits ?? []), ...(data.kits ?? []), ...(data.surgeryKits ?? [])];
const itemsOf = (data) => [...(data.inspectionItems ?? []), ...(data.items ?? []), ...(data.surgeryItems ?? [])];

function findKit(data, id) {
  const kit = kitsOf(data).find((record) => record.id === id);
  if (!kit) throw new ServerFailure('Kit não encontrado', 'NOT_FOUND');
  return kit;
}

function findItem(data, id) {
  const item = itemsOf(data).find((record) => record.id === id);
  if (!item) throw new ServerFailure('Item não encontrado', 'NOT_FOUND');
  return item;
}

export function consult(data, barcode) {
  const kit = kitsOf(data).find((record) => record.barcode === barcode);
  if (kit) return { ...kit, entity: 'Kit', weight: kit.finalWeight };
  const item = itemsOf(data).find((record) => record.barcode === barcode);
  if (item) return { ...item, entity: 'Item', linkedItems: item.linkedItem?.items ?? [] };
  for (const owner of kitsOf(data)) {
    const kitItem = (owner.kitItems ?? []).find((record) => record.barcode === barcode);
    if (kitItem) return { ...kitItem, entity: 'KitItem' };
  }
  return null;
}

/** Records a verdict, or refuses it when the test told the server to. */
function record(data, document, input) {
  if ((data.refuseInspectionOf ?? []).includes(input.id)) {
    data.refusedInspections.push({ document, ...input });
    throw new ServerFailure('Inspeção recusada', 'INSPECTION_REFUSED');
  }
  data.inspections.push({ document, ...input });
}

export const handlers = {
  ConsultBarcode: ({ barcode }, { data }) => {
    const material = consult(data, barcode);
    if (!material) throw new ServerFailure('QR Code inexistente', 'UNEXISTING_QR_CODE');
    return { consultBarcode: material };
  },
  InspectKit: ({ input }, { data }) => {
    const kit = findKit(data, input.id);
    record(data, 'InspectKit', input);
    // As the server keeps it: every verdict is an inspection in the kit's history.
    const inspection = (data.historyTypes ?? []).find((type) => type.code === 'INSPECTION');
    data.histories?.push({
      id: Math.max(0, ...data.histories.map((history) => history.id)) + 1,
      isSuccess: input.success,
      oldData: null,
      newData: null,
      entityType: 'Kit',
      entityId: kit.id,
      createdAt: new Date().toISOString(),
      historyType: inspection,
      historyTypeId: inspection?.id,
      createdByUser: null,
      createdBy: null,
    });
    if (input.weightDivergenceReason) {
      kit.hasWeightDivergence = true;
      kit.weightDivergenceReason = input.weightDivergenceReason;
    } else if (input.success) {
      kit.hasWeightDivergence = false;
      kit.weightDivergenceReason = null;
    }
    return { inspectKit: kit };
  },
  InspectItem: ({ input }, { data }) => {
    const item = findItem(data, input.id);
    record(data, 'InspectItem', input);
    return { inspectItem: item };
  },
  InspectLinkedItems: ({ input }, { data }) => {
    const item = findItem(data, input.id);
    record(data, 'InspectLinkedItems', input);
    return { inspectLinkedItems: item };
  },
  InspectionKitPrintTag: ({ id }, { data }) => {
    const kit = findKit(data, id);
    data.printedTags.push({ entity: 'Kit', id });
    return { inspectionKitPrintTag: kit };
  },
  InspectionItemPrintTag: ({ id }, { data }) => {
    const item = findItem(data, id);
    data.printedTags.push({ entity: 'Item', id });
    return { inspectionItemPrintTag: item };
  },
};
