// Lookups of the material records, shared by the registration forms and the surgery screens.
import { IdName, typedDocument } from '@web/foundation';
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
