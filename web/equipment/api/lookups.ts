// Choices of the batch forms and filters.
import type { LookupRecord } from '@web/controls';
import { IdName, listVariables, ListArguments, typedDocument } from '@web/foundation';

export const EquipmentsDocument = typedDocument<LookupRecord[]>(/* GraphQL */ `
  query Equipments {
    equipments { ${IdName} }
  }
`);

export const TestTypesDocument = typedDocument<LookupRecord[]>(/* GraphQL */ `
  query TestTypes {
    testTypes { ${IdName} }
  }
`);

export const TestResultsDocument = typedDocument<LookupRecord[]>(/* GraphQL */ `
  query TestResults(${listVariables}) {
    testResults(${ListArguments}) { ${IdName} }
  }
`);

export const TestRoutinesDocument = typedDocument<LookupRecord[]>(/* GraphQL */ `
  query TestRoutines(${listVariables}) {
    testRoutines(${ListArguments}) { ${IdName} }
  }
`);

export const EquipmentBatchStatusDocument = typedDocument<LookupRecord[]>(/* GraphQL */ `
  query EquipmentBatchStatus {
    equipmentBatchStatusVariants { ${IdName} code }
  }
`);
