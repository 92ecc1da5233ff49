// Which materials the reservation list shows: the chosen first, then one page of the free ones.
import type { ItemRecord, KitRecord } from '@web/controls';
import { EntityKind, T } from '@web/foundation';

export const MaterialTypeFilter = { ALL: 'All', KIT: 'Kit', ITEM: 'Item' } as const;
export type MaterialTypeFilter = (typeof MaterialTypeFilter)[keyof typeof MaterialTypeFilter];

export type ReservationEntry =
  | { type: typeof EntityKind.KIT; data: KitRecord; isSelected: boolean }
  | { type: typeof EntityKind.ITEM; data: ItemRecord; isSelected: boolean };

export interface ReservationLists {
  selectedKits: KitRecord[];
  selectedItems: ItemRecord[];
  availableKits: KitRecord[];
  availableItems: ItemRecord[];
  type: MaterialTypeFilter;
  hasMedicalSpecialtyFilter: boolean;
  skip: number;
  take: number;
}

export function reservationEntries(lists: ReservationLists): { entries: ReservationEntry[]; total: number } {
  const chosen = (ids: Set<number>, id: number) => ids.has(id);
  const kitIds = new Set(lists.selectedKits.map((kit) => kit.id));
  const itemIds = new Set(lists.selectedItems.map((item) => item.id));
  const selected: ReservationEntry[] = [
    ...lists.selectedKits.map((data) => ({ type: EntityKind.KIT, data, isSelected: true }) as const),
    ...lists.selectedItems.map((data) => ({ type: EntityKind.ITEM, data, isSelected: true }) as const),
  ];
  const freeKits =
    lists.type === MaterialTypeFilter.ITEM ? [] : lists.availableKits.filter((kit) => !chosen(kitIds, kit.id));
  // Items carry no specialty: a specialty filter leaves none.
  const freeItems =
    lists.type === MaterialTypeFilter.KIT || lists.hasMedicalSpecialtyFilter
      ? []
      : lists.availableItems.filter((item) => !chosen(itemIds, item.id));
  const free: ReservationEntry[] = [
    ...freeKits.map((data) => ({ type: EntityKind.KIT, data, isSelected: false }) as const),
    ...freeItems.map((data) => ({ type: EntityKind.ITEM, data, isSelected: false }) as const),
  ];
  return { entries: [...selected, ...free.slice(lists.skip, lists.skip + lists.take)], total: free.length };
}

/** Toggles a material by id: a chosen one leaves, any other joins at the end. */
export function toggled<M extends { id: number }>(list: M[], material: M): M[] {
  return list.some((entry) => entry.id === material.id)
    ? list.filter((entry) => entry.id !== material.id)
    : [...list, material];
}

export function selectionHint(kits: number, items: number): { text: string; color: string } {
  if (kits === 0 && items === 0) return { text: T('plural:selectedMaterials_zero'), color: 'red.500' };
  if (kits > 0 && items > 0)
    return {
      text: T('plural:selectedMaterials_both', {
        kits: T('plural:kitWithCount', { count: kits }),
        items: T('plural:itemWithCount', { count: items }),
      }),
      color: 'green.600',
    };
  if (kits > 0) return { text: T('plural:selectedMaterials_kitsOnly', { count: kits }), color: 'green.600' };
  return { text: T('plural:selectedMaterials_itemsOnly', { count: items }), color: 'red.500' };
}
