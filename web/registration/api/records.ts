// The equipment records as the registration documents read them, and the kit, item and equipment inputs;
// the kit and item records are the shared ones of @web/controls.
export interface Named {
  id: number;
  name: string;
}

export interface KitItemInput {
  barcode?: string | null;
  name: string;
  shortName?: string | null;
  photo?: string | null;
  weight: number;
  itemTypeId?: number;
  packageTypeId?: number;
  isPackage: boolean;
}

export interface KitInput {
  id?: number;
  barcode: string;
  name: string;
  description?: string;
  supplier: string;
  doctor: string;
  photo?: string;
  initialWeight?: number;
  finalWeight?: number;
  sterilizationTypeId: number;
  medicalSpecialtyId: number;
  arsenalTypeId: number;
  locationId?: number;
  kitItems: KitItemInput[];
}

export interface ItemInput {
  id?: number;
  barcode?: string | null;
  name: string;
  description?: string;
  supplier: string;
  doctor: string;
  weight?: number;
  photo?: string;
  arsenalTypeId: number;
  sterilizationTypeId: number;
  itemTypeId: number;
  locationId?: number;
  linkedItems?: ItemInput[];
}

/** The equipment as the edit screen reads it: the record with its batches. */
export type { EquipmentWithBatches as EquipmentRecord } from '@web/controls';

export interface EquipmentInput {
  id?: number;
  name: string;
  license: string;
  lastBatch: number;
  photo?: string;
  sterilizationTypeId: number;
}
