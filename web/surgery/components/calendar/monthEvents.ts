import { addDays, startOfDay } from 'date-fns';
import type { CalendarEvent } from '../../model/SurgeryModel';

/**
 * A month cell shows a few boxes and a "+N" for the rest; no cell holds this many. The grid is given
 * no more events per day than that, so its layout costs the same for 20 surgeries a day as for 200.
 */
export const MONTH_EVENTS_PER_DAY = 10;

export interface Span {
  start: Date;
  end: Date;
}

export interface MonthEvents {
  /** What the grid lays out, earliest first. */
  events: CalendarEvent[];
  /** How many of the day's events were not given to the grid: added to the cell's own "+N". */
  notDrawnOn: (day: Date) => number;
}

const dayKey = (day: Date) => `${day.getFullYear()}-${day.getMonth()}-${day.getDate()}`;

/** The days of the grid an event stands in: its start day to the day before its end (an end at midnight stays out). */
function daysOf({ start, end }: Span, first: Date, last: Date): string[] {
  const lastInstant = end.getTime() > start.getTime() ? new Date(end.getTime() - 1) : start;
  const days: string[] = [];
  for (let day = startOfDay(start); day <= lastInstant && day <= last; day = addDays(day, 1))
    if (day >= first) days.push(dayKey(day));
  return days;
}

/**
 * The events of a month grid from `first` to `last`: for each day the first `perDay` of those standing
 * in it, by start; only those are turned into events (the conversion is the costly part for thousands).
 */
export function monthEvents<R>(
  records: readonly R[],
  spanOf: (record: R) => Span,
  toEvent: (record: R) => CalendarEvent,
  first: Date,
  last: Date,
  perDay = MONTH_EVENTS_PER_DAY,
): MonthEvents {
  const spans = records.map(spanOf);
  // Earliest first; records that start together keep the server's order.
  const order = records.map((_, index) => index).sort((a, b) => spans[a].start.getTime() - spans[b].start.getTime());
  const standing = new Map<string, number>();
  const given = new Map<string, number>();
  const chosen: number[] = [];
  const gridFirst = startOfDay(first);
  for (const index of order) {
    const days = daysOf(spans[index], gridFirst, last);
    for (const day of days) standing.set(day, (standing.get(day) ?? 0) + 1);
    if (!days.some((day) => (standing.get(day) ?? 0) <= perDay)) continue;
    chosen.push(index);
    for (const day of days) given.set(day, (given.get(day) ?? 0) + 1);
  }
  return {
    events: chosen.map((index) => toEvent(records[index])),
    notDrawnOn: (day) => {
      const key = dayKey(day);
      return (standing.get(key) ?? 0) - (given.get(key) ?? 0);
    },
  };
}
