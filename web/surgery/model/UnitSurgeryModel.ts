// One unit surgery: its calendar event, its input and its display values.
import type { ItemRecord, KitRecord } from '@web/controls';
import { optionToId, type Option } from '@web/controls/form/schema';
import { T } from '@web/foundation';
import type { CreateUnitSurgeryInput, UnitSurgeryRecord } from '../api/types';
import type { CalendarEvent, EventResource } from './SurgeryModel';

export const UNIT_SURGERY_COLOR = '#4A90E2';
const EVENT_LENGTH_MS = 120 * 60_000;
// The server stores the shipping day at midnight UTC; three hours on shows it on its own day here.
const SHIPPING_DATE_SHIFT_MS = 10_800_000;

export interface UnitSurgeryFormValues {
  location?: Option | { id: number; name?: string | null } | null;
  shippingDate: string | Date;
  observation?: string | null;
  kits?: KitRecord[];
  items?: ItemRecord[];
}

export class UnitSurgeryModel {
  constructor(readonly unitSurgery: UnitSurgeryRecord) {}

  /** Shown when it was recorded, for two hours, whatever the shipping date. */
  eventSpan(): { start: Date; end: Date } {
    const start = new Date(this.unitSurgery.createdAt);
    return { start, end: new Date(start.getTime() + EVENT_LENGTH_MS) };
  }

  toEventFormat(): CalendarEvent {
    const record = this.unitSurgery;
    const { start, end } = this.eventSpan();
    const none = { value: 0, label: 'N/A' };
    const resource: EventResource = {
      id: record.id,
      surgeryType: { id: 0, name: T('surgery:unitSurgeryType'), color: UNIT_SURGERY_COLOR },
      mainDoctor: '',
      medicalTeam: [],
      kits: record.kits ?? [],
      items: record.items ?? [],
      description: record.observation ?? '',
      startDate: start.toISOString(),
      endDate: end.toISOString(),
      notifyAt: start.toISOString(),
      startedAt: null,
      endedAt: null,
      medicalSpecialty: none,
      surgeryCenter: none,
      surgeryRoom: none,
      isCancelled: false,
      cancellationReason: '',
      isUnitSurgery: true,
    };
    return { id: record.id, title: record.observation || record.location?.name || '', start, end, resource };
  }

  static toApiFormat(values: UnitSurgeryFormValues): CreateUnitSurgeryInput {
    const location = values.location as Partial<Option> | null | undefined;
    return {
      observation: values.observation ?? null,
      shippingDate: String(values.shippingDate),
      locationId: optionToId(location) ?? null,
      kitIds: (values.kits ?? []).map((kit) => kit.id),
      itemIds: (values.items ?? []).map((item) => item.id),
    };
  }

  static toFormFormat(record: UnitSurgeryRecord): UnitSurgeryFormValues {
    return {
      observation: record.observation ?? '',
      location: record.location ?? null,
      shippingDate: new Date(new Date(record.shippingDate).getTime() + SHIPPING_DATE_SHIFT_MS),
      kits: record.kits ?? [],
      items: record.items ?? [],
    };
  }
}
