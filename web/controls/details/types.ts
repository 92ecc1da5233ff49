import type { KitItemRecord as ReadKitItemRecord } from '../reading/api/kit';

export interface Named {
  id?: number;
  name?: string | null;
}

export interface StatusRecord {
  id?: number;
  name?: string | null;
  code?: string | null;
  variant?: string | null;
}

/** A kit item as the reading's selection gives it, with its kit where the query asks for it. */
export interface KitItemRecord extends ReadKitItemRecord {
  kit?: KitRecord | null;
}

export interface KitRecord {
  id?: number;
  name?: string | null;
  description?: string | null;
  supplier?: string | null;
  doctor?: string | null;
  photo?: string | null;
  barcode?: string | null;
  hasWeightDivergence?: boolean | null;
  arsenalType?: Named | null;
  sterilizationType?: Named | null;
  medicalSpecialty?: Named | null;
  status?: StatusRecord | null;
  location?: Named | null;
  kitItems?: KitItemRecord[] | { id: number }[] | null;
}

export interface ItemRecord {
  id?: number;
  name?: string | null;
  description?: string | null;
  supplier?: string | null;
  doctor?: string | null;
  photo?: string | null;
  status?: StatusRecord | null;
  itemType?: Named | null;
  arsenalType?: Named | null;
  sterilizationType?: Named | null;
}
