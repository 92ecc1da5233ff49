// Kits, kit items, lookups, histories and the dashboard. Records come from `home-data.mjs`;
// tests change `data.kits`, `data.histories`, ... or set `data.dashboard` to answer as they like.
import { matches, sortBy } from '../records.mjs';

const byId = (list, id) => (list ?? []).find((record) => record.id === id) ?? null;

function dashboardOf(data) {
  if (data.dashboard) return data.dashboard;
  const kits = data.kits ?? [];
  return {
    recentSurgeries: (data.surgeries ?? []).map((surgery) => ({
      ...surgery,
      kits: (surgery.kitIds ?? []).map((id) => byId(kits, id)).filter(Boolean),
    })),
    availableKitsCount: kits.filter((kit) => kit.status?.code === 'AVAILABLE').length,
    totalKits: kits,
    surgeryRoomKits: kits.filter((kit) => kit.location?.profile?.isSurgeryRoom),
    cleaningKits: kits.filter((kit) => kit.status?.code === 'INITIAL'),
    inspectionKitPanoramaByMonth: data.inspectionPanorama ?? [],
    averageSurgeryTimeMinutes: data.averageSurgeryTimeMinutes ?? 0,
  };
}

function histories(variables, data) {
  const where = variables.where ?? {};
  const list = (data.histories ?? []).filter((history) => matches(history, where));
  const order = variables.orderBy ?? { createdAt: 'desc' };
  return sortBy(list, order).map((history) => ({
    ...history,
    kit: history.entityType === 'Kit' ? byId(data.kits, history.entityId) : null,
    item: history.entityType === 'Item' ? byId(data.items, history.entityId) : null,
  }));
}

export const handlers = {
  KitsWithLocations: (_variables, { data }) => ({ kits: data.kits ?? [] }),
  Dashboard: (_variables, { data }) => ({ dashboard: dashboardOf(data) }),
  ItemTypes: (_variables, { data }) => ({ itemTypes: data.itemTypes ?? [] }),
  PackageTypes: (_variables, { data }) => ({ packageTypes: data.packageTypes ?? [] }),
  Users: (_variables, { data }) => ({ users: data.historyUsers ?? [] }),
  EntityHistoryTypes: (_variables, { data }) => ({ entityHistoryTypes: data.historyTypes ?? [] }),
  KitItem: ({ id, barcode }, { data }) => {
    const matching = (entry) => (id != null ? entry.id === id : entry.barcode === barcode);
    for (const kit of [...(data.kits ?? []), ...(data.inspectionKits ?? [])]) {
      const kitItem = (kit.kitItems ?? []).find(matching);
      if (kitItem) return { kitItem: { ...kitItem, kit } };
    }
    const loose = (data.looseKitItems ?? []).find(matching);
    return { kitItem: loose ? { ...loose, kit: null } : null };
  },
  KitWithFilteredItems: ({ id, whereKitItems, orderKitItems }, { data }) => {
    const kit = byId(data.kits, id);
    if (!kit) return { kitWithFilteredItems: null };
    const kitItems = (kit.kitItems ?? []).filter((entry) =>
      matches({ ...entry, itemTypeId: entry.itemType?.id, packageTypeId: entry.packageType?.id }, whereKitItems),
    );
    return { kitWithFilteredItems: { ...kit, kitItems: sortBy(kitItems, orderKitItems) } };
  },
  KitHistories: (variables, { data }) => ({ entityHistories: histories(variables, data) }),
  ItemHistories: (variables, { data }) => ({ entityHistories: histories(variables, data) }),
};
