import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import {
  combineDateTime,
  dateTimeRange,
  dateTimeText,
  differenceAsTime,
  durationText,
  expiryDateText,
  formatDate,
  formatDatePart,
  formatHourMinute,
  formatNow,
  formatTime,
  normalizeTime,
  parseHourMinute,
  relativeDayText,
  DateFormat,
} from './dates';
import { dateLocale, fixDateLocale } from './dateLocale';
import { i18n, initTranslation } from './i18n';

const resources = {
  pt: {
    common: {
      dateRange: '{{startDate}} até {{endDate}}',
      timeRange: '{{startTime}} às {{endTime}}',
      dateTimeWithAt: '{{date}} às {{time}}',
      today: 'Hoje',
      yesterday: 'Ontem',
    },
  },
  es: { common: { dateRange: '{{startDate}} hasta {{endDate}}' } },
  en: { common: { dateRange: '{{startDate}} to {{endDate}}', dateTimeWithAt: '{{date}} at {{time}}' } },
};

const originalZone = process.env.TZ;
afterAll(() => {
  process.env.TZ = originalZone;
});

async function useLanguage(language: 'pt' | 'es' | 'en') {
  if (!i18n.isInitialized) initTranslation({ language, resources });
  await i18n.changeLanguage(language);
  fixDateLocale(language);
}

describe.each(['America/Sao_Paulo', 'Asia/Tokyo'])('in the time zone %s', (zone) => {
  beforeAll(async () => {
    process.env.TZ = zone;
    await useLanguage('pt');
  });

  it.each([
    ['an invalid text', 'not a date', undefined, ''],
    ['an ISO text with the default pattern', '2025-03-07T14:05:00', undefined, '07/03/25'],
    ['a time stamp in a time pattern', () => new Date(2025, 2, 7, 14, 5).getTime(), DateFormat.TIME, '14:05'],
    ['nothing', null, undefined, ''],
  ])('formatDate of %s', (_, value, pattern, expected) => {
    expect(formatDate((typeof value === 'function' ? value() : value) as never, pattern)).toBe(expected);
  });

  it.each([
    ['2025-03-07T23:30:00-03:00', '07/03/2025'],
    ['2025-03-07T00:30:00+09:00', '07/03/2025'],
    ['2025-03-07', '07/03/2025'],
    ['', ''],
    ['2025-13-45T00:00:00Z', ''],
  ])('formatDatePart(%o) keeps the calendar date whatever the zone', (text, expected) => {
    expect(formatDatePart(text)).toBe(expected);
  });

  it('combineDateTime gives a local instant; without a time, midnight', () => {
    expect(combineDateTime('2025-03-07', '9:5')).toEqual(new Date(2025, 2, 7, 9, 5));
    expect(combineDateTime('2025-03-07T18:00:00Z')).toEqual(new Date(2025, 2, 7, 0, 0));
    expect(() => combineDateTime('')).toThrow('Date string is required');
    expect(() => combineDateTime('2025-02-31', '10:00')).toThrow('Invalid date or time: 2025-02-31 10:00');
  });

  it('differenceAsTime drops the sign and wraps after a day', () => {
    const a = new Date(2025, 2, 7, 10, 0);
    const b = new Date(2025, 2, 7, 11, 30);
    expect([differenceAsTime(a, b), differenceAsTime(b, a)]).toEqual(['01:30', '01:30']);
    expect(differenceAsTime(a, new Date(2025, 2, 8, 12, 15))).toBe('02:15');
  });

  it('dateTimeRange on one day and across days', () => {
    const start = new Date(2025, 2, 7, 8, 0);
    expect(dateTimeRange(start, new Date(2025, 2, 7, 9, 30))).toEqual({
      date: '07/03/25',
      time: '08:00 às 09:30',
      isSameDay: true,
    });
    expect(dateTimeRange(start, new Date(2025, 2, 8, 9, 30)).date).toBe('07/03/25 até 08/03/25');
  });

  it('relative day, date-time and expiry texts', () => {
    const now = new Date();
    expect(relativeDayText(now)).toBe('Hoje');
    expect(relativeDayText(new Date(now.getTime() - 86_400_000))).toBe('Ontem');
    expect(relativeDayText(new Date(2025, 2, 7, 12))).toBe('07/03/25');
    expect(dateTimeText(new Date(2025, 2, 7, 14, 5))).toBe('07/03/2025 às 14:05');
    expect(dateTimeText('garbage')).toBe('');
    expect(expiryDateText(new Date(2025, 2, 7, 12))).toBe('06/04/2025');
    expect(() => expiryDateText('nope')).toThrow('Invalid base date');
  });
});

describe('time texts', () => {
  it.each([
    ['9:5', '09:05'],
    ['7', '07:00'],
    ['', '00:00'],
    ['12:30', '12:30'],
  ])('normalizeTime(%o) = %o', (text, expected) => {
    expect(normalizeTime(text)).toBe(expected);
  });

  it.each([
    ['08:15', 0, 0, { hours: 8, minutes: 15 }],
    ['', 6, 30, { hours: 6, minutes: 30 }],
    ['05:10', 6, 30, { hours: 6, minutes: 30 }],
  ])('parseHourMinute(%o, %o, %o)', (text, hours, minutes, expected) => {
    expect(parseHourMinute(text, hours, minutes)).toEqual(expected);
  });

  it('formatTime reads "HH:mm" texts on today and rejects other texts', () => {
    expect(formatTime('7:05')).toBe('07:05');
    expect(formatTime(new Date(2025, 2, 7, 23, 59))).toBe('23:59');
    expect(formatTime('2025-03-07T10:00:00')).toBe('');
    expect(formatHourMinute(3, 7)).toBe('03:07');
  });
});

describe.each([
  [
    'pt',
    '1 hora 30 minutos',
    '0 minutos',
    '1 hora',
    '2 dias 3 horas',
    'Sexta-feira - 07 de março de 2025',
    '07/03/25 até 08/03/25',
  ],
  [
    'es',
    '1 hora 30 minutos',
    '0 minutos',
    '1 hora',
    '2 días 3 horas',
    'Viernes - 07 de marzo de 2025',
    '07/03/25 hasta 08/03/25',
  ],
  [
    'en',
    '1 hour 30 minutes',
    '0 minutes',
    '1 hour',
    '2 days 3 hours',
    'Friday - 07 de March de 2025',
    '07/03/25 to 08/03/25',
  ],
] as const)('in %s', (language, ninety, zero, sixty, days, weekday, range) => {
  beforeAll(() => useLanguage(language));

  it('durationText writes days, hours and minutes in the language', () => {
    expect([durationText(90), durationText(0), durationText(60), durationText(2 * 1440 + 180)]).toEqual([
      ninety,
      zero,
      sixty,
      days,
    ]);
    expect(durationText(45 * 1440)).toMatch(/^45 /);
  });

  it('patterns use the language calendar words and the literal "de"', () => {
    expect(
      formatDate(new Date(2025, 2, 7, 12), DateFormat.WITH_LONG_WEEKDAY).replace(/^./, (c) => c.toUpperCase()),
    ).toBe(weekday);
    expect(dateTimeRange(new Date(2025, 2, 7, 8), new Date(2025, 2, 8, 8)).date).toBe(range);
    expect(dateLocale()?.code).toBe({ pt: 'pt-BR', es: 'es', en: 'en-US' }[language]);
  });

  it('formatNow capitalizes the clock text', () => {
    expect(formatNow()).toMatch(/^\p{Lu}[^A-Z]* - \d\d\/\d\d\/\d{4} - \d\d:\d\d$/u);
  });
});
