// Lookups of the material records and the kit by id or QR code.
import { ServerFailure } from '../server.mjs';

export const handlers = {
  ArsenalTypes: (_variables, { data }) => ({ arsenalTypes: data.arsenalTypes ?? [] }),
  SterilizationTypes: (_variables, { data }) => ({ sterilizationTypes: data.sterilizationTypes ?? [] }),
  MedicalSpecialties: (_variables, { data }) => ({ medicalSpecialties: data.medicalSpecialties ?? [] }),
  DoctorNames: (_variables, { data }) => ({ doctorNames: data.doctorNames ?? [] }),
  Kit: ({ id, barcode }, { data }) => {
    const kit = (data.kits ?? []).find((entry) =>
      id != null ? entry.id === id : barcode != null && entry.barcode?.toUpperCase() === String(barcode).toUpperCase(),
    );
    if (!kit) throw new ServerFailure('Kit not found', 'NOT_FOUND');
    return { kit };
  },
};
