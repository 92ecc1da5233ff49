// The grid's day arithmetic on numbers answers as the library's own does, for the instants a month holds.
import { describe, expect, it } from 'vitest';
import { calendarLocalizer, stockLocalizer } from './localizer';

// The library's typings give some of these methods other shapes than the ones it calls them with.
type Arithmetic = Record<string, (...args: unknown[]) => unknown>;
const fast = calendarLocalizer() as unknown as Arithmetic;
const stock = stockLocalizer() as unknown as Arithmetic;

// Midnights, the last instant of a day and of a month, within-minute seconds, a leap day, a year's turn.
const instants = [
  new Date(2026, 1, 28, 0, 0, 0, 0),
  new Date(2026, 1, 28, 23, 59, 59, 999),
  new Date(2026, 2, 1, 0, 0, 0, 0),
  new Date(2026, 2, 1, 0, 0, 30, 5),
  new Date(2026, 2, 1, 0, 1, 0, 0),
  new Date(2026, 2, 1, 9, 30, 0, 0),
  new Date(2026, 2, 1, 9, 30, 45, 0),
  new Date(2026, 2, 2, 0, 0, 0, 0),
  new Date(2026, 2, 31, 18, 0, 0, 0),
  new Date(2028, 1, 29, 12, 0, 0, 0),
  new Date(2026, 11, 31, 23, 30, 0, 0),
  new Date(2027, 0, 1, 0, 0, 0, 0),
];
const pairs = instants.flatMap((a) => instants.map((b) => [a, b] as const));
const units = [undefined, 'day', 'minutes', 'month', 'week', 'hours'] as const;
const spans = pairs.filter(([a, b]) => a <= b).map(([start, end]) => ({ start, end }));

describe('the calendar localizer', () => {
  it.each(['eq', 'neq', 'lt', 'lte', 'gt', 'gte', 'diff'] as const)('%s of every pair in every unit', (name) => {
    for (const unit of units)
      for (const [a, b] of pairs)
        expect([a, b, unit, fast[name](a, b, unit)]).toEqual([a, b, unit, stock[name](a, b, unit)]);
  });

  it.each(['day', 'minutes', 'month', 'week', 'hours'] as const)('startOf and ceil by %s', (unit) => {
    for (const date of instants) {
      expect(fast.startOf(date, unit, 0)).toEqual(stock.startOf(date, unit, 0));
      // The time grid hands over instants as numbers as well.
      const time = date.getTime();
      expect(fast.startOf(time, unit, 0)).toEqual(stock.startOf(time, unit, 0));
      expect(fast.eq(time, date, unit)).toBe(true);
      expect(fast.ceil(date, unit)).toEqual(stock.ceil(date, unit));
    }
  });

  it('places, spans and orders events as the library does', () => {
    const weeks = [
      { start: new Date(2026, 1, 22), end: new Date(2026, 1, 28, 23, 59, 59, 999) },
      { start: new Date(2026, 2, 1), end: new Date(2026, 2, 7, 23, 59, 59, 999) },
    ];
    for (const event of spans) {
      for (const range of weeks) expect(fast.inEventRange({ event, range })).toBe(stock.inEventRange({ event, range }));
      expect(fast.daySpan(event.start, event.end)).toBe(stock.daySpan(event.start, event.end));
      for (const last of instants) {
        expect(fast.continuesPrior(event.start, last)).toBe(stock.continuesPrior(event.start, last));
        expect(fast.continuesAfter(event.start, event.end, last)).toBe(
          stock.continuesAfter(event.start, event.end, last),
        );
      }
    }
    for (const evtA of spans.slice(0, 30))
      for (const evtB of spans.slice(20, 60)) {
        const args = { evtA, evtB };
        expect(Math.sign(Number(fast.sortEvents(args)))).toBe(Math.sign(Number(stock.sortEvents(args))));
      }
    for (const [a, b] of pairs) expect(fast.isSameDate(a, b)).toBe(stock.isSameDate(a, b));
  });
});
