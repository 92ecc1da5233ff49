import { createContext, useContext } from 'react';
import { roundToCents } from '@web/controls';
import type { KitItemFormValues } from '../forms/schemas';

/** The entries' total weight, to the cent. */
export function entriesWeight(entries: KitItemFormValues[]): number {
  return roundToCents(entries.reduce((sum, entry) => sum + (Number(entry.weight) || 0), 0));
}

export interface KitWeighing {
  /** The entries' total weight when the kit was last weighed whole: as loaded, then at each reweighing. */
  weighedEntriesWeight: number;
  setWeighedEntriesWeight: (weight: number) => void;
}

export const KitWeighingContext = createContext<KitWeighing | null>(null);

export function useKitWeighing(): KitWeighing {
  const value = useContext(KitWeighingContext);
  if (!value) throw new Error('useKitWeighing must be used within a kit edit page');
  return value;
}
