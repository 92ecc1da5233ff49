import { describe, expect, it } from 'vitest';
import { DAY_EVENT_MIN_PX, DAY_HOUR_PX, dayColumns, dayLayout } from './dayLayout';

interface Event {
  id: string;
  start: Date;
  end: Date;
}

const at = (hours: number) => new Date(2026, 11, 16, 0, hours * 60);
const percentOfDay = (date: Date) => ((date.getHours() * 60 + date.getMinutes()) / (24 * 60)) * 100;

// As the calendar measures a day column: top and height in percent of the day.
const slotMetrics = {
  getRange: (start: Date, end: Date) => ({ top: percentOfDay(start), height: percentOfDay(end) - percentOfDay(start) }),
};
const accessors = { start: (event: Event) => event.start, end: (event: Event) => event.end };

/** Each event's column and the number of columns it shares the width with. */
function columns(spans: Record<string, [number, number]>) {
  const events = Object.entries(spans).map(([id, [start, end]]) => ({ id, start: at(start), end: at(end) }));
  const styled = dayLayout<Event>({ events, slotMetrics, accessors, minimumStartDifference: 30 });
  return Object.fromEntries(
    styled.map(({ event, style: css }) => {
      const style = css as { width?: unknown; xOffset?: unknown };
      const width =
        typeof style.width === 'number' ? style.width : Number(/calc\(([\d.]+)%/.exec(String(style.width))?.[1]);
      return [event.id, [Math.round(Number(style.xOffset) / width), Math.round(100 / width)]];
    }),
  );
}

describe('the day view places its events', () => {
  // A box is at least this many hours of the grid tall.
  const boxHours = DAY_EVENT_MIN_PX / DAY_HOUR_PX;

  it.each<[string, Record<string, [number, number]>, Record<string, [number, number]>]>([
    ['apart, each takes the whole width', { a: [7, 9], b: [14, 16] }, { a: [0, 1], b: [0, 1] }],
    [
      'times apart but the first box reaches the second',
      { a: [14, 16], b: [14 + boxHours - 0.5, 20] },
      { a: [0, 2], b: [1, 2] },
    ],
    [
      'a box ending where the next starts leaves it the width',
      { a: [8, 9], b: [8 + boxHours, 15] },
      { a: [0, 1], b: [0, 1] },
    ],
    ['overlapping times', { a: [8, 10], b: [9, 11] }, { a: [0, 2], b: [1, 2] }],
    ['three at once', { a: [8, 10], b: [8, 10], c: [8, 10] }, { a: [0, 3], b: [1, 3], c: [2, 3] }],
    [
      'a chain reuses the first column once its box has ended',
      { a: [8, 9], b: [12, 13], c: [16, 17] },
      { a: [0, 2], b: [1, 2], c: [0, 2] },
    ],
    [
      'a long surgery keeps its column beside the short ones',
      { short: [8, 9], long: [8, 18], later: [14, 15] },
      { long: [0, 2], short: [1, 2], later: [1, 2] },
    ],
  ])('%s', (_, spans, expected) => {
    expect(columns(spans)).toEqual(expected);
  });

  it('keeps every event with its own top and height, whatever the order it came in', () => {
    const events = [
      { id: 'late', start: at(20), end: at(21) },
      { id: 'early', start: at(6), end: at(8) },
    ];
    const styled = dayLayout<Event>({ events, slotMetrics, accessors, minimumStartDifference: 30 });
    const hours = (percent: unknown) => Math.round((Number(percent) / 100) * 24 * 100) / 100;
    expect(styled.map(({ event, style }) => [event.id, hours(style.top), hours(style.height)])).toEqual([
      ['early', 6, 2],
      ['late', 20, 1],
    ]);
  });
});

describe('the day view is as many least widths wide as its boxes share', () => {
  const day = at(0);
  const spans = (list: [number, number][]) => list.map(([start, end]) => ({ start: at(start), end: at(end) }));
  const boxHours = DAY_EVENT_MIN_PX / DAY_HOUR_PX;

  it.each<[string, [number, number][], number]>([
    ['no surgery', [], 1],
    [
      'surgeries apart',
      [
        [7, 8],
        [14, 15],
      ],
      1,
    ],
    [
      'three at once beside one later on',
      [
        [8, 10],
        [8, 10],
        [8, 10],
        [19, 20],
      ],
      3,
    ],
    [
      'a run of boxes that meet only through their least height',
      [
        [8, 9],
        [8 + boxHours / 2, 9],
        [8 + boxHours, 14],
      ],
      2,
    ],
    [
      'a surgery of the day before, ended at midnight, stays out',
      [
        [-3, 0],
        [10, 11],
      ],
      1,
    ],
    [
      'a surgery of the day before that runs into the morning counts',
      [
        [-3, 2],
        [1, 3],
      ],
      2,
    ],
    [
      'a surgery of the next day stays out',
      [
        [10, 11],
        [24 + 10, 24 + 11],
      ],
      1,
    ],
  ])('%s', (_, list, expected) => {
    expect(dayColumns(spans(list), day)).toBe(expected);
  });

  it('matches the columns the grid lays the same surgeries out in', () => {
    // A hospital's busy day: 65 surgeries of 90 minutes between 07:00 and 18:00.
    const list = Array.from(
      { length: 65 },
      (_, index) => [7 + (index % 12), 7 + (index % 12) + 1.5] as [number, number],
    );
    const laid = columns(Object.fromEntries(list.map((span, index) => [`s${index}`, span])));
    const most = Math.max(...Object.values(laid).map(([, count]) => count));
    expect(dayColumns(spans(list), day)).toBe(most);
    expect(most).toBeGreaterThan(4);
  });
});
