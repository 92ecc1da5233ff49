// The calendar's date localizer: date-fns names the days in the kiosk's three languages; the grid's
// own day arithmetic is done here on plain numbers. The library's stock arithmetic copies a date
// through a getter and a setter per field, and the month grid asks it thousands of times a draw.
import { format, getDay, parse, startOfWeek } from 'date-fns';
import { enUS, es, ptBR } from 'date-fns/locale';
import { dateFnsLocalizer, type DateLocalizer } from 'react-big-calendar';

type Unit = Parameters<DateLocalizer['startOf']>[1];
interface Span {
  start: Date;
  end: Date;
  allDay?: boolean;
}

const MINUTE_MS = 60_000;
const DAY_MS = 86_400_000;

/** A number that orders instants as the unit does: equal within one unit, larger later; else none. */
function unitKey(value: Date, unit: Unit | undefined): number | undefined {
  // The time grid passes instants as numbers too, which the stock arithmetic takes as dates.
  const date = value instanceof Date ? value : new Date(value);
  if (unit === undefined || unit === 'milliseconds') return date.getTime();
  if (unit === 'day') return (date.getFullYear() * 16 + date.getMonth()) * 32 + date.getDate();
  if (unit === 'minutes') return date.getTime() - date.getSeconds() * 1000 - date.getMilliseconds();
  if (unit === 'month') return date.getFullYear() * 16 + date.getMonth();
  return undefined;
}

/** The library's own localizer over date-fns; weeks of the month grid start on Sunday. */
export const stockLocalizer = (): DateLocalizer =>
  dateFnsLocalizer({
    format,
    parse,
    startOfWeek: (date: Date) => startOfWeek(date, { weekStartsOn: 0 }),
    getDay,
    locales: { pt: ptBR, es, en: enUS },
  });

/** The stock localizer with the grid's hot paths done on numbers; each gives what the stock one does. */
export function calendarLocalizer(): DateLocalizer {
  const stock = stockLocalizer();
  const base = { ...stock };

  const startOf = (value: Date, unit: Unit, firstOfWeek?: number): Date => {
    const date = value instanceof Date ? value : new Date(value);
    if (unit === 'day') return new Date(date.getFullYear(), date.getMonth(), date.getDate());
    if (unit === 'minutes') return new Date(unitKey(date, unit)!);
    if (unit === 'month') return new Date(date.getFullYear(), date.getMonth(), 1);
    return base.startOf(date, unit as never, firstOfWeek as never);
  };
  const compare =
    (stockCompare: (a: Date, b: Date, unit?: Unit) => boolean, test: (a: number, b: number) => boolean) =>
    (a: Date, b: Date, unit?: Unit) => {
      const keyA = unitKey(a, unit);
      const keyB = unitKey(b, unit);
      return keyA === undefined || keyB === undefined ? stockCompare(a, b, unit) : test(keyA, keyB);
    };
  const eq = compare(base.eq, (a, b) => a === b);
  const neq = compare(base.neq, (a, b) => a !== b);
  const lt = compare(base.lt, (a, b) => a < b);
  const lte = compare(base.lte, (a, b) => a <= b);
  const gt = compare(base.gt, (a, b) => a > b);
  const gte = compare(base.gte, (a, b) => a >= b);
  const diff = (a: Date, b: Date, unit?: Unit) =>
    unit === 'day'
      ? Math.round(Math.abs(startOf(a, 'day').getTime() / DAY_MS - startOf(b, 'day').getTime() / DAY_MS))
      : unit === 'minutes'
        ? Math.round(Math.abs(unitKey(a, unit)! / MINUTE_MS - unitKey(b, unit)! / MINUTE_MS))
        : base.diff(a, b, unit);
  const ceil = (date: Date, unit?: Unit) => {
    if (unit !== 'day') return base.ceil(date, unit);
    const floor = startOf(date, 'day');
    return floor.getTime() === date.getTime() ? floor : base.add(floor, 1, 'day');
  };
  // As the stock one: the distance of the days of the month, not a count of days.
  const daySpan = (start: Date, end: Date) => Math.abs(start.getDate() - end.getDate());
  const isSameDate = (a: Date, b: Date) => eq(a, b, 'day');
  const continuesPrior = (start: Date, first: Date) => lt(start, first, 'day');
  const continuesAfter = (start: Date, end: Date, last: Date) =>
    eq(start, end, 'minutes') ? gte(end, last, 'minutes') : gt(end, last, 'minutes');
  const inEventRange = ({ event: { start, end }, range }: { event: Span; range: Span }) => {
    const dayStart = startOf(start, 'day');
    const endsAfterStart = neq(dayStart, end, 'minutes')
      ? gt(end, range.start, 'minutes')
      : gte(end, range.start, 'minutes');
    return lte(dayStart, range.end, 'day') && endsAfterStart;
  };
  const sortEvents = ({ evtA, evtB }: { evtA: Span; evtB: Span }) =>
    startOf(evtA.start, 'day').getTime() - startOf(evtB.start, 'day').getTime() ||
    daySpan(evtB.start, evtB.end) - daySpan(evtA.start, evtA.end) ||
    Number(!!evtB.allDay) - Number(!!evtA.allDay) ||
    evtA.start.getTime() - evtB.start.getTime() ||
    evtA.end.getTime() - evtB.end.getTime();

  // The library's typings give some of these other shapes than the ones it calls them with.
  return Object.assign(stock, {
    startOf,
    eq,
    neq,
    lt,
    lte,
    gt,
    gte,
    diff,
    ceil,
    daySpan,
    isSameDate,
    continuesPrior,
    continuesAfter,
    inEventRange,
    sortEvents,
  } as unknown as Partial<DateLocalizer>);
}
