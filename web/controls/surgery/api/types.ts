// The surgery record as the page selects it, and a surgery's containers with their material.
import type { ItemRecord, KitRecord, NamedRef } from '../../reading/api/kit';

export interface SurgeryTypeRecord {
  id: number;
  name?: string | null;
  color?: string | null;
}

export interface SurgeryLocation {
  id: number;
  name?: string | null;
  code?: string | null;
  department?: NamedRef | null;
}

export interface SurgeryRecord {
  id: number;
  name: string;
  startDate: string;
  endDate: string;
  mainDoctor?: string | null;
  medicalTeam?: string[] | null;
  isReadyForCenter?: boolean | null;
  isReadyForRoom?: boolean | null;
  isPurgedCME?: boolean | null;
  startedAt?: string | null;
  endedAt?: string | null;
  surgeryType?: SurgeryTypeRecord | null;
  description?: string | null;
  observation?: string | null;
  patientName?: string | null;
  patientMotherName?: string | null;
  patientBirthDate?: string | null;
  notifyAt?: string | null;
  isCancelled?: boolean | null;
  cancellationReason?: string | null;
  medicalSpecialty?: NamedRef | null;
  location?: SurgeryLocation | null;
  kits?: KitRecord[] | null;
  items?: ItemRecord[] | null;
}

export interface ContainerEntity {
  id: number;
  barcode?: string | null;
  name?: string | null;
  entity?: string | null;
  photo?: string | null;
  containerId?: number | null;
  containerBarcode?: string | null;
  isInCurrentContainer?: boolean | null;
  kitItemsCount?: number | null;
  medicalSpecialty?: NamedRef | null;
  kitItems?: { id: number; name?: string | null; photo?: string | null; weight?: number | null }[] | null;
  status?: { id?: number | null; name?: string | null; variant?: string | null; code?: string | null } | null;
  location?: { name?: string | null; code?: string | null } | null;
  itemType?: string | null;
  initialWeight?: number | null;
  finalWeight?: number | null;
}

export interface SurgeryContainers {
  description?: string | null;
  surgery?: { id: number; name?: string | null; startDate?: string | null; endDate?: string | null } | null;
  containers?: { id: number; barcode?: string | null; entities?: ContainerEntity[] | null }[] | null;
  entitiesOutsideContainers?: ContainerEntity[] | null;
}
