// The lookups of the surgery screens and of the kit filters.
import type { LookupRecord } from '@web/controls';
import { IdName, listVariables, ListArguments, typedDocument, type ListQueryVariables } from '@web/foundation';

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
