// The surgery and unit surgery records as the page selects them, and the inputs it sends.
import type { ItemRecord, KitRecord, NamedRef, SurgeryRecord } from '@web/controls';

export type {
  ContainerEntity,
  SurgeryContainers,
  SurgeryLocation,
  SurgeryRecord,
  SurgeryTypeRecord,
} from '@web/controls';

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
