// The stepper's shared data at the print and done steps: one material, or the kits of a batch.
import { EntityKind } from '@web/foundation';

export interface PrintMaterial {
  id: number;
  barcode?: string | null;
  name?: string | null;
  photo?: string | null;
  kitItems?: { name?: string | null }[] | null;
  inspectionType?: string;
  supplier?: string | null;
  doctor?: string | null;
  description?: string | null;
  medicalSpecialty?: { name?: string | null } | null;
  sterilizationType?: { name?: string | null } | null;
  [field: string]: unknown;
}

export function materialsOf(shared: unknown): PrintMaterial[] {
  if (Array.isArray(shared)) return shared.filter((entry) => entry && typeof entry === 'object');
  return shared && typeof shared === 'object' ? [shared as PrintMaterial] : [];
}

/** The kind a material is printed and recorded as: a single material says so, a batch holds kits. */
export function kindOf(material: PrintMaterial | undefined): EntityKind {
  return material?.inspectionType === EntityKind.ITEM ? EntityKind.ITEM : EntityKind.KIT;
}

export function kindOfShared(shared: unknown): EntityKind {
  return Array.isArray(shared) ? EntityKind.KIT : kindOf(materialsOf(shared)[0]);
}
