// The cycle period's rules: the start rounded up to ten minutes and the end kept at least the interval after it.
import { addMinutes, format } from 'date-fns';
import { combineDateTime, DateFormat, positiveNumber } from '@web/foundation';
import type { BatchPeriodValues } from './mappers';

export const DEFAULT_PERIOD_MINUTES = 30;

const TEN_MINUTES_MS = 10 * 60_000;

/** The next local multiple of ten minutes, seconds and milliseconds counted: 10:10:00.001 gives 10:20. */
export function roundUpToTenMinutes(date: Date): Date {
  const beyond = (date.getMinutes() % 10) * 60_000 + date.getSeconds() * 1000 + date.getMilliseconds();
  return beyond === 0 ? new Date(date) : new Date(date.getTime() - beyond + TEN_MINUTES_MS);
}

/** The shortest period, in minutes: the setting when it is a positive number, else 30. */
export function periodIntervalMinutes(settings?: { scheduleMinIntervalMinutes?: unknown } | null): number {
  return positiveNumber(settings?.scheduleMinIntervalMinutes, DEFAULT_PERIOD_MINUTES);
}

const dayOf = (date: Date) => format(date, DateFormat.ISO_DATE);
const timeOf = (date: Date) => format(date, DateFormat.TIME);

export interface PeriodFields {
  startDate: string;
  startHour: string;
  endDate: string;
  endHour: string;
}

export function initialPeriod(now: Date, intervalMinutes: number): { fields: PeriodFields; minimumEnd: Date } {
  const start = roundUpToTenMinutes(now);
  const end = addMinutes(start, intervalMinutes);
  return {
    fields: { startDate: dayOf(start), startHour: timeOf(start), endDate: dayOf(end), endHour: timeOf(end) },
    minimumEnd: end,
  };
}

export type EndAdjustment =
  | { kind: 'none' }
  | { kind: 'startError'; error: unknown }
  | { kind: 'adjusted'; minimumEnd: Date; end?: { endDate: string; endHour: string }; endError?: unknown };

/** What confirming a picker does to the end: it never stays earlier than start plus the interval. */
export function adjustEnd(values: BatchPeriodValues, intervalMinutes: number): EndAdjustment {
  const startDate = values.startDate?.trim();
  const startHour = values.startHour?.trim();
  const endDate = values.endDate?.trim();
  const endHour = values.endHour?.trim();
  if (!startDate || !startHour) return { kind: 'none' };
  let start: Date;
  try {
    start = combineDateTime(startDate, startHour);
  } catch (error) {
    return { kind: 'startError', error };
  }
  const minimumEnd = addMinutes(start, intervalMinutes);
  let end: Date | undefined;
  let endError: unknown;
  if (endDate && endHour) {
    try {
      end = combineDateTime(endDate, endHour);
    } catch (error) {
      endError = error;
    }
  }
  if (!end || end < minimumEnd)
    return { kind: 'adjusted', minimumEnd, endError, end: { endDate: dayOf(minimumEnd), endHour: timeOf(minimumEnd) } };
  return { kind: 'adjusted', minimumEnd, endError };
}
