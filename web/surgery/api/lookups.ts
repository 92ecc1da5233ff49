// The lookups of the surgery screens (places and statuses are shared with the kit filters).
import type { LookupRecord } from '@web/controls';

export { LocationsDocument, KitItemStatusesDocument } from '@web/controls';
import { IdName, listVariables, ListArguments, typedDocument, type ListQueryVariables } from '@web/foundation';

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
