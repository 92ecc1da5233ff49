// The rules that keep a surgery's start in the future and its end at least the minimum length after it.
import { addMinutes, format } from 'date-fns';
import { combineDateTime, positiveNumber } from '@web/foundation';
import { DEFAULT_MIN_INTERVAL_MINUTES, DEFAULT_NOTIFY_LEAD } from './surgeryForm';

const TEN_MINUTES_MS = 10 * 60_000;

/** The next local multiple of 10 minutes, counting seconds and milliseconds: 10:20:00.001 gives 10:30. */
export function roundUpToTenMinutes(date: Date): Date {
  const rounded = new Date(date);
  const beyond = (rounded.getMinutes() % 10) * 60_000 + rounded.getSeconds() * 1000 + rounded.getMilliseconds();
  if (beyond === 0) return rounded;
  return new Date(rounded.getTime() - beyond + TEN_MINUTES_MS);
}

export function minIntervalMinutes(settings?: { scheduleMinIntervalMinutes?: unknown } | null): number {
  return positiveNumber(settings?.scheduleMinIntervalMinutes, DEFAULT_MIN_INTERVAL_MINUTES);
}

export interface ScheduleFields {
  startDate?: string;
  startHour?: string;
  endDate?: string;
  endHour?: string;
  notifyAt?: string | null;
}

const dayOf = (date: Date) => format(date, 'yyyy-MM-dd');
const timeOf = (date: Date) => format(date, 'HH:mm');

/** A creation's proposal: the next round start, the minimum length and a lead of one hour. */
export function initialSchedule(now: Date, minutes: number): { values: Required<ScheduleFields>; minEnd: Date } {
  const start = roundUpToTenMinutes(now);
  const end = addMinutes(start, minutes);
  return {
    values: {
      startDate: dayOf(start),
      startHour: timeOf(start),
      endDate: dayOf(end),
      endHour: timeOf(end),
      notifyAt: DEFAULT_NOTIFY_LEAD,
    },
    minEnd: end,
  };
}

export interface ScheduleAdjustment {
  /** The fields to write; empty when the schedule stands. */
  changes: ScheduleFields;
  /** The earliest end, whose day is the end picker's first day; none when the start cannot be read. */
  minEnd?: Date;
}

/** Run when a start or end picker is confirmed. */
export function adjustSchedule(fields: ScheduleFields, now: Date, minutes: number): ScheduleAdjustment {
  const startDate = fields.startDate?.trim();
  const startHour = fields.startHour?.trim();
  if (!startDate || !startHour) return { changes: {} };
  let start: Date;
  try {
    start = combineDateTime(startDate, startHour);
  } catch (error) {
    console.error('Error processing start date:', error);
    return { changes: {} };
  }
  const changes: ScheduleFields = {};
  if (start < now) {
    start = roundUpToTenMinutes(now);
    changes.startDate = dayOf(start);
    changes.startHour = timeOf(start);
  }
  const minEnd = addMinutes(start, minutes);
  let end: Date | undefined;
  const endDate = fields.endDate?.trim();
  const endHour = fields.endHour?.trim();
  if (endDate && endHour) {
    try {
      end = combineDateTime(endDate, endHour);
    } catch (error) {
      console.warn('Erro ao processar data de término:', error);
    }
  }
  if (!end || end < minEnd) {
    changes.endDate = dayOf(minEnd);
    changes.endHour = timeOf(minEnd);
  }
  return { changes, minEnd };
}
