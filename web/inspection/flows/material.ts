// The stepper's shared data of the full, light and QR-code inspections: the one material read.
import type { ConsultResult } from '@web/controls';

export interface InspectionMaterial extends ConsultResult {
  /** The weight the kit is compared with. */
  finalWeight?: number | null;
  inspectionType?: 'Kit' | 'Item';
  isLinkedItemsInspection?: boolean;
  scaleWeight?: number;
  /** Failed weighings of the kit so far. */
  attempsCounter?: number;
  /** The QR-code inspection went on with items missing. */
  hasDivergence?: boolean;
}

export type VerdictDocument = 'InspectKit' | 'InspectItem' | 'InspectLinkedItems';

/**
 * The document that records a material's verdict, from what the server said the material is: a
 * kit's document never carries an item's id. A material of another kind gets none.
 */
export function verdictDocumentOf(material: Pick<InspectionMaterial, 'entity' | 'linkedItems'> | undefined) {
  if (material?.entity === 'Kit') return 'InspectKit' as const;
  if (material?.entity === 'Item')
    return (material.linkedItems?.length ?? 0) > 0 ? ('InspectLinkedItems' as const) : ('InspectItem' as const);
  return undefined;
}

export function kitMaterial(material: ConsultResult): InspectionMaterial {
  return { ...material, finalWeight: material.weight, inspectionType: 'Kit' };
}

export function itemMaterial(material: ConsultResult): InspectionMaterial {
  const linked = (material.linkedItems?.length ?? 0) > 0;
  return { ...material, inspectionType: 'Item', ...(linked ? { isLinkedItemsInspection: true } : {}) };
}
