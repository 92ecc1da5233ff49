import {
  IdName,
  ItemFields,
  KitItemFields,
  useServerMutation,
  type ServerMutationOptions,
  typedDocument,
} from '@web/foundation';

export const ConsultBarcodeDocument = typedDocument<ConsultResult | null, BarcodeVariables>(/* GraphQL */ `
  query ConsultBarcode($barcode: String!) {
    consultBarcode(barcode: $barcode) {
      ${IdName}
      barcode
      photo
      entity
      weight
      hasWeightDivergence
      weightDivergenceReason
      description
      supplier
      doctor
      medicalSpecialty { ${IdName} }
      sterilizationType { ${IdName} }
      kitItems { ${KitItemFields} }
      linkedItems { ${ItemFields} }
    }
  }
`);

export interface ConsultKitItem {
  id: number;
  barcode?: string | null;
  name?: string | null;
  shortName?: string | null;
  photo?: string | null;
  weight?: number | null;
  isPackage?: boolean | null;
  itemType?: { id: number; name?: string | null } | null;
  packageType?: { id: number; name?: string | null } | null;
}

/** A material read by its QR code. */
export interface ConsultResult {
  id: number;
  name?: string | null;
  barcode?: string | null;
  photo?: string | null;
  entity?: string | null;
  weight?: number | null;
  hasWeightDivergence?: boolean | null;
  weightDivergenceReason?: string | null;
  description?: string | null;
  supplier?: string | null;
  doctor?: string | null;
  medicalSpecialty?: { id: number; name?: string | null } | null;
  sterilizationType?: { id: number; name?: string | null } | null;
  kitItems?: ConsultKitItem[] | null;
  linkedItems?: Record<string, unknown>[] | null;
  [field: string]: unknown;
}

export interface BarcodeVariables extends Record<string, unknown> {
  barcode: string;
}

/** Sent on demand and never cached: every read asks the server again. */
export function useConsultBarcode(options?: ServerMutationOptions<ConsultResult | null, BarcodeVariables>) {
  return useServerMutation<ConsultResult | null, BarcodeVariables>(ConsultBarcodeDocument, options);
}
