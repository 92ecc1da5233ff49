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
