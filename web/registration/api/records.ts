// The kit, item and equipment records as the registration documents read them, and their inputs.
export interface Named {
  id: number;
  name: string;
}

export interface KitItemRecord {
  id: number;
  barcode?: string | null;
  name?: string | null;
  shortName?: string | null;
  photo?: string | null;
  weight?: number | null;
  isPackage?: boolean | null;
  itemType?: Named | null;
  packageType?: Named | null;
}

export interface KitRecord {
  id: number;
  name?: string | null;
  description?: string | null;
  supplier?: string | null;
  doctor?: string | null;
  photo?: string | null;
  barcode?: string | null;
  initialWeight?: number | null;
  finalWeight?: number | null;
  hasWeightDivergence?: boolean | null;
  weightDivergenceReason?: string | null;
  arsenalType?: Named | null;
  sterilizationType?: Named | null;
  medicalSpecialty?: Named | null;
  status?: { id: number; name?: string | null; code?: string | null; variant?: string | null } | null;
  kitItems?: KitItemRecord[] | null;
}

export interface ItemRecord {
  id: number;
  name?: string | null;
  description?: string | null;
  supplier?: string | null;
  doctor?: string | null;
  photo?: string | null;
  barcode?: string | null;
  arsenalType?: Named | null;
  sterilizationType?: Named | null;
  itemType?: Named | null;
  linkedItem?: { items?: Partial<ItemRecord>[] | null } | null;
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
