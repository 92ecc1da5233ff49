// The batch's shared data: the kits read, their items ticked as they are checked.
import { useMemo } from 'react';
import type { ConsultKitItem, ConsultResult } from '@web/controls';

export interface BatchKitItem extends ConsultKitItem {
  checked?: boolean;
}

export interface BatchKit extends ConsultResult {
  kitItems?: BatchKitItem[] | null;
  /** Its conference is done. */
  inspected?: boolean;
  finalWeight?: number | null;
}

const itemsOf = (kit: BatchKit) => kit.kitItems ?? [];
const coded = (item: BatchKitItem) => !!item.barcode;
export const isFullyTicked = (kit: BatchKit) => itemsOf(kit).every((item) => item.checked);
export const hasUntickedCoded = (kit: BatchKit) => itemsOf(kit).some((item) => coded(item) && !item.checked);
export const hasUntickedUncoded = (kit: BatchKit) => itemsOf(kit).some((item) => !coded(item) && !item.checked);

/** The lists the batch's steps derive from its kits. */
export function batchLists(kits: BatchKit[]) {
  const checkedKits = kits.filter(isFullyTicked);
  const pendingCheckKits = kits.filter((kit) => !isFullyTicked(kit));
  const inspectedKits = kits.filter((kit) => kit.inspected);
  return {
    kitsQRCodeList: kits.map((kit) => kit.barcode ?? '').filter(Boolean),
    itemsQRCodeList: kits.flatMap((kit) =>
      itemsOf(kit)
        .filter((item) => item.checked && coded(item))
        .map((item) => item.barcode as string),
    ),
    checkedKits,
    pendingCheckKits,
    areAllKitsChecked: checkedKits.length === kits.length && pendingCheckKits.length === 0,
    checkedKitsWithQRCode: kits.filter((kit) => !hasUntickedCoded(kit)),
    pendingKitsWithQRCode: kits.filter(hasUntickedCoded),
    pendingKitsWithoutQRCode: kits.filter(hasUntickedUncoded),
    inspectedKits,
    pendingInspectKits: kits.filter((kit) => !kit.inspected),
    areAllKitsInspected: inspectedKits.length === kits.length,
  };
}

export function useBatchKits(shared: unknown) {
  const kits = useMemo(() => (Array.isArray(shared) ? (shared as BatchKit[]) : []), [shared]);
  return { kits, ...useMemo(() => batchLists(kits), [kits]) };
}

/** A kit whose items are all there no longer carries a divergence. */
export function clearDivergenceOfTicked(kits: BatchKit[]): BatchKit[] {
  return kits.map((kit) =>
    isFullyTicked(kit) && kit.hasWeightDivergence ? { ...kit, hasWeightDivergence: false } : kit,
  );
}

export function withItem(kits: BatchKit[], kitId: number, change: (item: BatchKitItem) => BatchKitItem | undefined) {
  return kits.map((kit) =>
    kit.id !== kitId ? kit : { ...kit, kitItems: itemsOf(kit).map((item) => change(item) ?? item) },
  );
}
