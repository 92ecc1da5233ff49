import { addDays, endOfDay, endOfMonth, endOfWeek, startOfDay, startOfMonth, startOfWeek } from 'date-fns';

export type CalendarView = 'month' | 'day';

/** The days the calendar draws: the month grid's weeks (Sunday first, as drawn) or the one day. */
export function visibleDays(view: CalendarView, date: Date) {
  const first = view === 'day' ? startOfDay(date) : startOfWeek(startOfMonth(date), { weekStartsOn: 0 });
  const last = view === 'day' ? endOfDay(date) : endOfWeek(endOfMonth(date), { weekStartsOn: 0 });
  return { first, last };
}

/**
 * The surgeries the calendar shows, by their start. It reaches a day further back, for a surgery that
 * runs past midnight into the view.
 */
export function visibleStartRange(view: CalendarView, date: Date) {
  const { first, last } = visibleDays(view, date);
  return { startDate: { gte: addDays(first, -1).toISOString(), lte: last.toISOString() } };
}
