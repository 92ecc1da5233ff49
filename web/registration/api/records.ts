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

export interface EquipmentBatchRecord {
  id: number;
  batch?: string | null;
  startDate?: string | null;
  endDate?: string | null;
  expirationDate?: string | null;
  status?: string | null;
  createdAt?: string | null;
  isCycleFinished?: boolean | null;
  testRoutine?: Named | null;
  equipmentBatchKits?: { id: number; sequence?: number | null; kit?: { name?: string | null } | null }[] | null;
  equipmentBatchItems?: { id: number; sequence?: number | null; item?: { name?: string | null } | null }[] | null;
}

export interface EquipmentRecord {
  id: number;
  name?: string | null;
  license?: string | null;
  photo?: string | null;
  lastBatch?: number | null;
  createdAt?: string | null;
  sterilizationType?: Named | null;
  equipmentBatches?: EquipmentBatchRecord[] | null;
}

export interface EquipmentInput {
  id?: number;
  name: string;
  license: string;
  lastBatch: number;
  photo?: string;
  sterilizationTypeId: number;
}
