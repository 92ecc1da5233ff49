// The surgery selection sets; the client variant chooses the descriptive fields once, at load.
import { isVestraClient, ItemFieldsWithState, KitFieldsWithState, KitItemFields } from '@web/foundation';

const descriptiveFields = (vestra: boolean) =>
  vestra ? 'observation patientName patientMotherName patientBirthDate' : 'description';

export function surgerySummaryFields(vestra = isVestraClient()): string {
  return `
  id
  name
  startDate
  endDate
  mainDoctor
  medicalTeam
  isReadyForCenter
  isReadyForRoom
  isPurgedCME
  startDate
  startedAt
  endDate
  endedAt
  surgeryType { id name color }
  ${descriptiveFields(vestra)}
`;
}

export const MaterialKitFields = `${KitFieldsWithState} kitItems { ${KitItemFields} }`;

export function surgeryFields(vestra = isVestraClient()): string {
  return `
  ${surgerySummaryFields(vestra)}
  notifyAt
  isCancelled
  cancellationReason
  medicalSpecialty { id name }
  location { id name code department { id name } }
  kits { ${MaterialKitFields} }
  items { ${ItemFieldsWithState} }
`;
}

export const SurgerySummaryFields = surgerySummaryFields();
export const SurgeryFields = surgeryFields();
