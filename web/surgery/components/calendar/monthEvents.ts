import type { CalendarEvent } from '../../model/SurgeryModel';

/**
 * A month cell shows a few boxes and a "+N" for the rest. The grid is given no more events per day
 * than its cells can show and one more (which it counts into the "+N"), so its layout costs the same
 * for 20 surgeries a day as for 200; where no layout is known, this many, more than any cell holds.
 */
export const MONTH_EVENTS_PER_DAY = 10;

/** No row of a month cell is shorter: the grid measures its cells by a stand-in row drawn as tall as its "+N". */
export const MONTH_ROW_MIN_PX = 44;

/** The events a day the month grid is given, from the height of the grid and its number of weeks. */
export function monthEventsPerDay(gridHeight: number, weeks: number): number {
  if (!(gridHeight > 0) || weeks <= 0) return MONTH_EVENTS_PER_DAY;
  // A week's row holds its day numbers and at most this many rows (at least one); the grid draws
  // one row less of events when a day has more, and the "+N" under them, which needs one event more.
  const rows = Math.max(Math.floor(gridHeight / weeks / MONTH_ROW_MIN_PX), 1);
  return Math.max(rows, 2);
}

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

const DAY_MS = 86_400_000;
/** The calendar day of an instant here, as a count of days: whole days apart whatever the clock changes. */
const dayNumber = (time: number) => {
  const date = new Date(time);
  return Math.round(Date.UTC(date.getFullYear(), date.getMonth(), date.getDate()) / DAY_MS);
};

/**
 * The events of a month grid from `first` to `last`: for each day the first `perDay` of those standing
 * in it, by start; only those are turned into events (the conversion is the costly part for thousands).
 * A record stands in its start day to the day before its end (an end at midnight stays out).
 */
export function monthEvents<R>(
  records: readonly R[],
  spanOf: (record: R) => Span,
  toEvent: (record: R) => CalendarEvent,
  first: Date,
  last: Date,
  perDay = MONTH_EVENTS_PER_DAY,
): MonthEvents {
  const starts = new Float64Array(records.length);
  const ends = new Float64Array(records.length);
  records.forEach((record, index) => {
    const { start, end } = spanOf(record);
    starts[index] = start.getTime();
    ends[index] = end.getTime();
  });
  // Earliest first; records that start together keep the server's order.
  const order = records.map((_, index) => index).sort((a, b) => starts[a] - starts[b]);
  const firstDay = dayNumber(first.getTime());
  const lastDay = dayNumber(last.getTime());
  const standing = new Uint32Array(Math.max(lastDay - firstDay + 1, 0));
  const given = new Uint32Array(standing.length);
  const chosen: number[] = [];
  for (const index of order) {
    const lastInstant = ends[index] > starts[index] ? ends[index] - 1 : starts[index];
    const from = Math.max(dayNumber(starts[index]), firstDay) - firstDay;
    const to = Math.min(dayNumber(lastInstant), lastDay) - firstDay;
    if (from > to) continue;
    let room = false;
    for (let day = from; day <= to; day++) room = ++standing[day] <= perDay || room;
    if (!room) continue;
    chosen.push(index);
    for (let day = from; day <= to; day++) given[day]++;
  }
  return {
    events: chosen.map((index) => toEvent(records[index])),
    notDrawnOn: (day) => {
      const at = dayNumber(day.getTime()) - firstDay;
      return at >= 0 && at < standing.length ? standing[at] - given[at] : 0;
    },
  };
}
