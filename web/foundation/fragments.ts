// Selection sets pasted as text into the documents (not fragments of the query language).

export const IdName = `id name`;

export const ItemFields = `
  id
  name
  description
  supplier
  doctor
  photo
  barcode
  arsenalType { id name }
  sterilizationType { id name }
  itemType { id name }
  linkedItem { items { id name description supplier doctor photo barcode } }
`;

export const ItemFieldsWithState = `
  ${ItemFields}
  weight
  tasyKitId
  tasySupplierId
  location { id name code }
  status { id name code variant }
`;

export const KitItemFields = `
  id
  barcode
  name
  shortName
  photo
  weight
  isPackage
  itemType { id name }
  packageType { id name }
`;

export const KitFields = `
  id
  name
  description
  supplier
  doctor
  photo
  barcode
  initialWeight
  finalWeight
  hasWeightDivergence
  weightDivergenceReason
  arsenalType { id name }
  sterilizationType { id name }
  medicalSpecialty { id name }
`;

export const KitFieldsWithState = `
  ${KitFields}
  status { id name code variant }
  location { id name }
`;

export const KitItemsField = `kitItems { ${KitItemFields} }`;

export const MaterialDetailsFields = `
  id
  barcode
  name
  photo
  initialWeight
  finalWeight
  status { name code variant }
  location { name code }
  medicalSpecialty { name }
  kitItems { weight name photo }
  entity
`;

export const EquipmentFields = `
  id
  name
  license
  photo
  lastBatch
  createdAt
  sterilizationType { ${IdName} }
`;

/** Variable declarations of every paged list document. */
export const listVariables = `$skip: Int, $take: Int, $orderBy: JSON, $where: JSON`;

/** The list field's arguments bound to those variables. */
export const ListArguments = `skip: $skip, take: $take, orderBy: $orderBy, where: $where`;

/** The values of the list variables; a list that pages in the page leaves `skip` and `take` out. */
export type ListQueryVariables = {
  skip?: number;
  take?: number;
  orderBy?: Record<string, unknown>;
  where?: Record<string, unknown>;
};

/** What a paginated list field delivers: one page of records and the count of all that match. */
export type PagedList<Row> = { total: number; list: Row[] };
