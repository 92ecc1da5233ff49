import { addDays, endOfDay, endOfMonth, endOfWeek, startOfDay, startOfMonth, startOfWeek } from 'date-fns';

export type CalendarView = 'month' | 'day';

/** The days the calendar draws: the month grid's weeks (Sunday first, as drawn) or the one day. */
export function visibleDays(view: CalendarView, date: Date) {
  const first = view === 'day' ? startOfDay(date) : startOfWeek(startOfMonth(date), { weekStartsOn: 0 });
  const last = view === 'day' ? endOfDay(date) : endOfWeek(endOfMonth(date), { weekStartsOn: 0 });
  return { first, last };
}

/**
 * The records the calendar shows, by the instant their event starts at (a surgery's start, a unit
 * surgery's recording), in the server's filter form. It reaches a day further back, for an event that
 * runs past midnight into the view.
 */
export function visibleRange<F extends string>(field: F, view: CalendarView, date: Date) {
  const { first, last } = visibleDays(view, date);
  return { [field]: { gte: addDays(first, -1).toISOString(), lte: last.toISOString() } } as Record<
    F,
    { gte: string; lte: string }
  >;
}

/** The surgeries the calendar shows, by their start. */
export const visibleStartRange = (view: CalendarView, date: Date) => visibleRange('startDate', view, date);
