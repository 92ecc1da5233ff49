// Lookups of the material records, shared by the registration forms, the surgery screens and the filters.
import { IdName, ListArguments, listVariables, typedDocument, type ListQueryVariables } from '@web/foundation';
import type { LookupRecord } from '../lookupDocument';

export const ArsenalTypesDocument = typedDocument<LookupRecord[]>(/* GraphQL */ `
  query ArsenalTypes {
    arsenalTypes { ${IdName} }
  }
`);

export const SterilizationTypesDocument = typedDocument<LookupRecord[]>(/* GraphQL */ `
  query SterilizationTypes {
    sterilizationTypes { ${IdName} }
  }
`);

export const MedicalSpecialtiesDocument = typedDocument<LookupRecord[]>(/* GraphQL */ `
  query MedicalSpecialties {
    medicalSpecialties { ${IdName} }
  }
`);

export const DoctorNamesDocument = typedDocument<LookupRecord[]>(/* GraphQL */ `
  query DoctorNames {
    doctorNames { ${IdName} }
  }
`);

export const ItemTypesDocument = typedDocument<LookupRecord[]>(/* GraphQL */ `
  query ItemTypes {
    itemTypes { ${IdName} }
  }
`);

export const PackageTypesDocument = typedDocument<LookupRecord[]>(/* GraphQL */ `
  query PackageTypes {
    packageTypes { ${IdName} }
  }
`);

export const ItemNamesDocument = typedDocument<LookupRecord[]>(/* GraphQL */ `
  query ItemNames {
    itemNames { ${IdName} }
  }
`);

export const SuppliersDocument = typedDocument<LookupRecord[]>(/* GraphQL */ `
  query Suppliers {
    suppliers { ${IdName} }
  }
`);

export const LocationsDocument = typedDocument<LookupRecord[], ListQueryVariables>(/* GraphQL */ `
  query Locations(${listVariables}) {
    locations(${ListArguments}) { ${IdName} }
  }
`);

export const KitItemStatusesDocument = typedDocument<LookupRecord[]>(/* GraphQL */ `
  query KitItemStatuses {
    kitItemStatuses { ${IdName} }
  }
`);

export const DepartmentsDocument = typedDocument<LookupRecord[], ListQueryVariables>(/* GraphQL */ `
  query Departments(${listVariables}) {
    departments(${ListArguments}) { ${IdName} }
  }
`);

export const SurgeryTypesDocument = typedDocument<LookupRecord[]>(/* GraphQL */ `
  query SurgeryTypes {
    surgeryTypes { ${IdName} }
  }
`);
