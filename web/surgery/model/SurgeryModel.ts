// One surgery record with its status, and the conversions between the record, the calendar event,
// the form values and the mutation input.
import type { ItemRecord, KitRecord } from '@web/controls';
// The schedule's script takes these alone, not the whole of the controls.
import { optionToId, optionToIdName, toOption, toOptionOrDefault, type Option } from '@web/controls/form/schema';
import { combineDateTime, formatDatePart, isVestraClient, leadTimeText, parseHourMinute } from '@web/foundation';
import { format } from 'date-fns';
import type { CreateSurgeryInput, SurgeryRecord, SurgeryStatusHistoryEntry } from '../api/types';
import { entriesByUsage, surgeriesByDate } from './filters';
import { statusAt, minutesDiffAt, statusDetailsAt, type SurgeryStatus, type SurgeryStatusDetails } from './status';
import type { SurgeryFormValues } from './surgeryForm';

/** What the calendar draws for a surgery or a unit surgery; `resource` feeds its box and dialog. */
export interface CalendarEvent<R = EventResource> {
  id: number;
  title: string;
  start: Date;
  end: Date;
  resource: R;
}

export interface EventResource {
  id: number;
  name?: string;
  surgeryType?: { id: number; name?: string | null; color?: string | null } | null;
  mainDoctor?: string | null;
  medicalTeam?: string[] | null;
  kits?: KitRecord[] | null;
  items?: ItemRecord[] | null;
  description?: string | null;
  startDate: string;
  endDate: string;
  notifyAt: string;
  startedAt: string | null;
  endedAt: string | null;
  medicalSpecialty: Option;
  surgeryCenter: Option;
  surgeryRoom: Option;
  isCancelled?: boolean | null;
  cancellationReason: string;
  isUnitSurgery?: boolean;
  [field: string]: unknown;
}

const isoOrNull = (value?: string | null) => (value ? new Date(value).toISOString() : null);
const localDay = (date: Date) => format(date, 'yyyy-MM-dd');
const localTime = (date: Date) => format(date, 'HH:mm');

export class SurgeryModel {
  constructor(
    readonly surgery: SurgeryRecord,
    private readonly clock: () => Date = () => new Date(),
  ) {}

  getSurgeryStatus(): SurgeryStatus {
    return statusAt(this.surgery, this.clock());
  }

  getMinutesDiff(): number {
    return minutesDiffAt(this.surgery, this.clock());
  }

  getSurgeryStatusDetails(): SurgeryStatusDetails {
    return statusDetailsAt(this.surgery, this.clock());
  }

  toEventFormat(): CalendarEvent {
    const surgery = this.surgery;
    return {
      id: surgery.id,
      title: surgery.name,
      start: new Date(surgery.startDate),
      end: new Date(surgery.endDate),
      resource: {
        ...surgery,
        cancellationReason: surgery.cancellationReason ?? '',
        medicalSpecialty: toOptionOrDefault(surgery.medicalSpecialty),
        surgeryCenter: toOptionOrDefault(surgery.location?.department),
        surgeryRoom: toOptionOrDefault(surgery.location),
        startDate: new Date(surgery.startDate).toISOString(),
        endDate: new Date(surgery.endDate).toISOString(),
        startedAt: isoOrNull(surgery.startedAt),
        endedAt: isoOrNull(surgery.endedAt),
        notifyAt: isoOrNull(surgery.notifyAt) ?? '',
      },
    };
  }

  static getSurgeriesByDate<S extends { startDate: string }>({
    surgeries,
    filter,
  }: {
    surgeries?: S[] | null;
    filter: string;
  }): S[] {
    return surgeriesByDate(surgeries, filter);
  }

  static getSurgeriesByStatusHistory(history: SurgeryStatusHistoryEntry[] | null | undefined, filter: string) {
    return entriesByUsage(history, filter);
  }

  /** The surgery as it will be, before it exists: the preview of the confirmation step. */
  static fromFormFormatToEntity(values: SurgeryFormValues, vestra = isVestraClient()): SurgeryRecord {
    const record: SurgeryRecord = {
      id: 0,
      name: values.name,
      startDate: combineDateTime(values.startDate, values.startHour).toISOString(),
      endDate: combineDateTime(values.endDate, values.endHour).toISOString(),
      mainDoctor: values.mainDoctor ?? '',
      medicalTeam: values.medicalTeam ?? [],
      surgeryType: optionToIdName(values.surgeryType),
      medicalSpecialty: optionToIdName(values.medicalSpecialty),
      location: optionToIdName(values.surgeryRoom),
      kits: values.kits ?? [],
      items: values.items ?? [],
      description: (vestra ? values.observation : values.description) ?? '',
      isReadyForCenter: false,
      isReadyForRoom: false,
      isCancelled: false,
      isPurgedCME: false,
    };
    if (vestra) {
      record.patientName = values.patientName ?? '';
      record.patientMotherName = values.patientMotherName ?? '';
      record.patientBirthDate = values.patientBirthDate;
    }
    return record;
  }

  /** The input of `CreateSurgery`; fails on dates that cannot be read, before anything is sent. */
  static toApiFormat(values: SurgeryFormValues, vestra = isVestraClient()): CreateSurgeryInput {
    const start = combineDateTime(values.startDate, values.startHour);
    const end = combineDateTime(values.endDate, values.endHour);
    const lead = parseHourMinute(values.notifyAt ?? '');
    const notifyAt = new Date(start.getTime() - (lead.hours * 60 + lead.minutes) * 60_000);
    if (Number.isNaN(notifyAt.getTime())) throw new Error('Invalid notification date');
    const idOf = (option?: Option | null) => optionToId(option) ?? null;
    const input: CreateSurgeryInput = {
      name: values.name,
      mainDoctor: values.mainDoctor,
      startDate: start.toISOString(),
      endDate: end.toISOString(),
      notifyAt: notifyAt.toISOString(),
      locationId: idOf(values.surgeryRoom),
      surgeryTypeId: idOf(values.surgeryType),
      medicalSpecialtyId: idOf(values.medicalSpecialty),
      medicalTeam: values.medicalTeam ?? [],
      kitIds: (values.kits ?? []).map((kit) => kit.id),
      itemIds: (values.items ?? []).map((item) => item.id),
    };
    if (vestra) {
      Object.assign(input, {
        observation: values.observation ?? undefined,
        patientName: values.patientName,
        patientBirthDate: values.patientBirthDate,
        patientMotherName: values.patientMotherName,
      });
    } else input.description = values.description;
    if (values.id !== undefined) input.id = values.id;
    return input;
  }

  static toFormFormat(record: SurgeryRecord, vestra = isVestraClient()): SurgeryFormValues {
    const start = new Date(record.startDate);
    const end = new Date(record.endDate);
    // The fields hold text: what the server left empty (null) is an empty field.
    const text = (value?: string | null) => value ?? '';
    const values: SurgeryFormValues = {
      id: record.id,
      name: record.name,
      startDate: localDay(start),
      startHour: localTime(start),
      endDate: localDay(end),
      endHour: localTime(end),
      notifyAt: record.notifyAt ? leadTimeText(record.startDate, record.notifyAt) : '',
      surgeryType: toOption(idName(record.surgeryType)) ?? null,
      medicalSpecialty: toOption(idName(record.medicalSpecialty)) ?? null,
      mainDoctor: text(record.mainDoctor),
      description: text(record.description),
      surgeryCenter: toOption(idName(record.location?.department)) ?? null,
      surgeryRoom: toOption(idName(record.location)) ?? null,
      kits: record.kits ?? [],
      items: record.items ?? [],
      medicalTeam: record.medicalTeam ?? [],
    };
    if (vestra) {
      values.observation = text(record.observation);
      values.patientName = text(record.patientName);
      values.patientMotherName = text(record.patientMotherName);
      values.patientBirthDate = formatDatePart(record.patientBirthDate, 'yyyy-MM-dd');
    }
    return values;
  }
}

function idName(record?: { id: number; name?: string | null } | null) {
  return record ? { id: record.id, name: record.name ?? '' } : null;
}
