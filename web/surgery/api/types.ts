// The surgery and unit surgery records as the page selects them, and the inputs it sends.
import type { ItemRecord, KitRecord, NamedRef } from '@web/controls';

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

export interface SurgeryStatusHistoryEntry {
  id: number;
  surgeryId: number;
  kit?: KitRecord | null;
  item?: ItemRecord | null;
  status?: { id: number; name?: string | null; code?: string | null; variant?: string | null } | null;
}

export type SurgeryWithStatusHistory = SurgeryRecord & {
  surgeryEntityStatusHistory?: SurgeryStatusHistoryEntry[] | null;
};

export interface UnitSurgeryRecord {
  id: number;
  observation?: string | null;
  shippingDate: string;
  createdAt: string;
  location?: NamedRef | null;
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

/** What `CreateSurgery` takes; `UpdateSurgery` takes the same with the id. */
export interface CreateSurgeryInput {
  name: string;
  startDate: string;
  endDate: string;
  notifyAt: string;
  mainDoctor?: string;
  description?: string;
  observation?: string;
  patientName?: string;
  patientBirthDate?: string;
  patientMotherName?: string;
  medicalTeam: string[];
  locationId: number | null;
  surgeryTypeId: number | null;
  medicalSpecialtyId: number | null;
  kitIds: number[];
  itemIds: number[];
  id?: number;
}

export type UpdateSurgeryInput = CreateSurgeryInput & { id: number };

export interface CancelSurgeryInput {
  id: number;
  cancellationReason: string;
}

export interface CreateUnitSurgeryInput {
  observation?: string | null;
  shippingDate: string;
  locationId: number | null;
  kitIds: number[];
  itemIds: number[];
}

/** The flow screens of the surgery room and the purge build these; the server defines their fields. */
export type FinishSurgeryInput = Record<string, unknown>;
export type PurgeCMESurgeryInput = Record<string, unknown>;
export type UpdateMaterialFlowPurgeCMESurgeryInput = Record<string, unknown>;

/** The reply of the surgery mutations. */
export interface SurgeryRef {
  id: number;
  name?: string | null;
}

export interface AvailabilityVariables {
  startDate: string;
  endDate: string;
  ignoreSurgeryId?: number | null;
  orderBy?: Record<string, unknown>;
  where?: Record<string, unknown>;
}
