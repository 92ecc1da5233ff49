// Date patterns and functions; every date is shown in the calendar words of the interface language.
import {
  addDays,
  differenceInMinutes,
  format as formatWith,
  isSameDay,
  isValid,
  isToday,
  isYesterday,
  parse,
  parseISO,
} from 'date-fns';
import { dateLocale, formattingLocale } from './dateLocale';
import { T } from './i18n';
import { capitalize } from './text';

export const DateFormat = {
  WITH_LONG_WEEKDAY: "EEEE - dd 'de' MMMM 'de' yyyy",
  WITH_SHORT_WEEKDAY: "EEE - dd 'de' MMMM 'de' yyyy",
  FULL: 'EEEE - dd/MM/yyyy - HH:mm',
  DATE_TIME: 'dd/MM/yyyy - HH:mm',
  LONG: "dd 'de' MMMM 'de' yyyy",
  SHORT: 'dd/MM/yy',
  TIME: 'HH:mm',
  ISO_DATE: 'yyyy-MM-dd',
  DATE: 'dd/MM/yyyy',
} as const;

export type DateValue = Date | number | string;

export function toDate(value: DateValue | null | undefined): Date | undefined {
  if (value === null || value === undefined || value === '') return undefined;
  const date = typeof value === 'string' ? parseISO(value) : new Date(value);
  return isValid(date) ? date : undefined;
}

export function formatDate(value: DateValue | null | undefined, pattern: string = DateFormat.SHORT): string {
  const date = toDate(value);
  return date ? formatWith(date, pattern, { locale: formattingLocale() }) : '';
}

export function formatDatePart(text: string | null | undefined, pattern: string = DateFormat.DATE): string {
  if (!text) return '';
  const date = parse(String(text).split('T')[0], 'yyyy-MM-dd', new Date());
  return isValid(date) ? formatWith(date, pattern, { locale: formattingLocale() }) : '';
}

export function formatTime(value: DateValue | null | undefined, pattern: string = DateFormat.TIME): string {
  if (value === null || value === undefined || value === '') return '';
  const date = typeof value === 'string' ? parse(value, 'HH:mm', new Date()) : new Date(value);
  return isValid(date) ? formatWith(date, pattern, { locale: formattingLocale() }) : '';
}

const pad = (value: number) => String(value).padStart(2, '0');

export function formatHourMinute(hours: number, minutes: number): string {
  return `${pad(hours)}:${pad(minutes)}`;
}

export function parseHourMinute(text: string | null | undefined, leastHours = 0, leastMinutes = 0) {
  if (!text) return { hours: leastHours, minutes: leastMinutes };
  const [hoursText, minutesText] = String(text).split(':');
  const hours = Number.parseInt(hoursText ?? '', 10);
  const minutes = Number.parseInt(minutesText ?? '', 10);
  return {
    hours: Math.max(Number.isFinite(hours) ? hours : 0, leastHours),
    minutes: Math.max(Number.isFinite(minutes) ? minutes : 0, leastMinutes),
  };
}

export function normalizeTime(text: string | null | undefined): string {
  if (!text) return '00:00';
  const [hours = '', minutes = ''] = String(text).split(':');
  return `${hours.padStart(2, '0')}:${(minutes || '00').padStart(2, '0')}`;
}

export function combineDateTime(dateText: string | null | undefined, timeText?: string | null): Date {
  if (!dateText) throw new Error('Date string is required');
  const text = `${String(dateText).split('T')[0]} ${normalizeTime(timeText)}`;
  const date = parse(text, 'yyyy-MM-dd HH:mm', new Date());
  if (!isValid(date)) throw new Error(`Invalid date or time: ${text}`);
  return date;
}

export function dateTimeRange(start: DateValue, end: DateValue, pattern: string = DateFormat.SHORT) {
  const startDate = toDate(start);
  const endDate = toDate(end);
  const sameDay = !!startDate && !!endDate && isSameDay(startDate, endDate);
  return {
    date: sameDay
      ? formatDate(start, pattern)
      : T('common:dateRange', { startDate: formatDate(start, pattern), endDate: formatDate(end, pattern) }),
    time: T('common:timeRange', {
      startTime: formatDate(start, DateFormat.TIME),
      endTime: formatDate(end, DateFormat.TIME),
    }),
    isSameDay: sameDay,
  };
}

/** Days, hours and minutes in words; long spans stay in days rather than months. */
export function durationText(minutes: number): string {
  const sign = minutes < 0 ? -1 : 1;
  const total = Math.trunc(Math.abs(minutes));
  const parts = {
    days: Math.floor(total / 1440) * sign,
    hours: Math.floor((total % 1440) / 60) * sign,
    minutes: (total % 60) * sign,
  };
  // Drawn only past the sign-in screen, whose screens wait for the calendar words with their texts.
  const locale = dateLocale();
  if (!locale) return '';
  const words = (['days', 'hours', 'minutes'] as const)
    .filter((unit) => parts[unit] !== 0)
    .map((unit) => locale.formatDistance(unitToken[unit], parts[unit]));
  return words.length > 0 ? words.join(' ') : locale.formatDistance('xMinutes', 0);
}

const unitToken = { days: 'xDays', hours: 'xHours', minutes: 'xMinutes' } as const;

export function formatNow(pattern: string = DateFormat.FULL): string {
  return capitalize(formatWith(new Date(), pattern, { locale: formattingLocale() }));
}

/** Whole minutes between two instants, sign dropped, as a time of day. */
export function differenceAsTime(first: DateValue, second: DateValue): string {
  const a = toDate(first);
  const b = toDate(second);
  if (!a || !b) return '';
  const minutes = Math.abs(differenceInMinutes(a, b)) % 1440;
  return formatHourMinute(Math.floor(minutes / 60), minutes % 60);
}

export const leadTimeText = differenceAsTime;

export function relativeDayText(value: DateValue): string {
  const date = toDate(value);
  if (!date) return '';
  if (isToday(date)) return T('common:today');
  if (isYesterday(date)) return T('common:yesterday');
  return formatDate(date, DateFormat.SHORT);
}

export function dateTimeText(
  value: DateValue | null | undefined,
  datePattern: string = DateFormat.DATE,
  timePattern: string = DateFormat.TIME,
): string {
  const date = toDate(value);
  if (!date) return '';
  return T('common:dateTimeWithAt', { date: formatDate(date, datePattern), time: formatDate(date, timePattern) });
}

export function expiryDateText(base: DateValue, days = 30): string {
  const date = toDate(base);
  if (!date) throw new Error('Invalid base date');
  return formatDate(addDays(date, days), DateFormat.DATE);
}
