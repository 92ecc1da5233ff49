// A kit by id or QR code, and the shapes of the kit and item selection sets the screens share.
import {
  KitFields,
  KitItemFields,
  useServerMutation,
  useServerQuery,
  typedDocument,
  type MutationOptionsOf,
  type QueryOptionsOf,
} from '@web/foundation';

export interface NamedRef {
  id: number;
  name?: string | null;
}

export interface MaterialState {
  id?: number | null;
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
  itemType?: NamedRef | null;
  packageType?: NamedRef | null;
}

/** `KitFieldsWithState` with its kit items. */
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
  arsenalType?: NamedRef | null;
  sterilizationType?: NamedRef | null;
  medicalSpecialty?: NamedRef | null;
  status?: MaterialState | null;
  location?: { id?: number | null; name?: string | null; code?: string | null } | null;
  kitItems?: KitItemRecord[] | null;
}

/** `ItemFieldsWithState`. */
export interface ItemRecord {
  id: number;
  name?: string | null;
  description?: string | null;
  supplier?: string | null;
  doctor?: string | null;
  photo?: string | null;
  barcode?: string | null;
  weight?: number | null;
  arsenalType?: NamedRef | null;
  sterilizationType?: NamedRef | null;
  itemType?: NamedRef | null;
  location?: { id?: number | null; name?: string | null; code?: string | null } | null;
  status?: MaterialState | null;
  linkedItem?: { items?: unknown[] | null } | null;
}

export type KitVariables = { id?: number; barcode?: string };

export const KitDocument = typedDocument<KitRecord | null, KitVariables>(/* GraphQL */ `
  query Kit($id: Int, $barcode: String) {
    kit(id: $id, barcode: $barcode) {
      ${KitFields}
      status { id name code variant }
      kitItems { ${KitItemFields} }
    }
  }
`);

export const useKit = (variables: KitVariables, options?: QueryOptionsOf<typeof KitDocument>) =>
  useServerQuery(KitDocument, variables, options);

/** The same query sent on demand, for a code read by the scanner. */
export const useKitByBarcode = (options?: MutationOptionsOf<typeof KitDocument>) =>
  useServerMutation(KitDocument, options);
