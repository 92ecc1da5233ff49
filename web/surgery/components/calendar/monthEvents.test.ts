// The month grid is given at most a cell's worth of events per day, and each day's "+N" still counts every one.
import { describe, expect, it } from 'vitest';
import type { CalendarEvent } from '../../model/SurgeryModel';
import { MONTH_EVENTS_PER_DAY, MONTH_ROW_MIN_PX, monthEvents, monthEventsPerDay } from './monthEvents';

interface Record {
  id: number;
  start: Date;
  end: Date;
}

const at = (day: number, hour: number, minute = 0) => new Date(2026, 2, day, hour, minute);
const span = (record: Record) => ({ start: record.start, end: record.end });
const toEvent = (record: Record) => ({ id: record.id, title: String(record.id), ...span(record) }) as CalendarEvent;
// March 2026's grid: Sunday 1 March to Saturday 4 April.
const first = at(1, 0);
const last = new Date(2026, 3, 4, 23, 59, 59);

function select(records: Record[]) {
  const result = monthEvents(records, span, toEvent, first, last);
  const ids = result.events.map((event) => event.id);
  return { ...result, ids };
}

describe('the events a month grid is given', () => {
  it('gives each day its first events by start, and counts the rest of 2,011 surgeries as not drawn', () => {
    const records = Array.from({ length: 2011 }, (_, index) => {
      const start = at(1 + (index % 31), 7 + (index % 12));
      return { id: index + 1, start, end: new Date(start.getTime() + 90 * 60_000) };
    });
    const { events, ids, notDrawnOn } = select(records);
    expect(events.length).toBeLessThanOrEqual(31 * MONTH_EVENTS_PER_DAY);
    for (let day = 1; day <= 31; day++) {
      const standing = records.filter((record) => record.start.getDate() === day);
      const given = events.filter((event) => event.start.getDate() === day);
      const earliest = [...standing]
        .sort((a, b) => a.start.getTime() - b.start.getTime() || a.id - b.id)
        .slice(0, MONTH_EVENTS_PER_DAY);
      expect(given.map((event) => event.id).sort()).toEqual(earliest.map((record) => record.id).sort());
      expect(given.length + notDrawnOn(at(day, 12))).toBe(standing.length);
    }
    // Earliest first, as the grid stacks them.
    const starts = events.map((event) => event.start.getTime());
    expect(starts).toEqual([...starts].sort((a, b) => a - b));
    expect(new Set(ids).size).toBe(ids.length);
  });

  it.each([
    {
      name: 'a quiet day gives all its events',
      records: [
        { id: 1, start: at(10, 9), end: at(10, 10) },
        { id: 2, start: at(10, 8), end: at(10, 9) },
      ],
      ids: [2, 1],
      notDrawn: [[at(10, 0), 0]] as [Date, number][],
    },
    {
      name: 'a surgery past midnight stands in both days, and is not counted twice on either',
      records: [
        { id: 1, start: at(10, 23), end: at(11, 1) },
        ...Array.from({ length: MONTH_EVENTS_PER_DAY }, (_, index) => ({
          id: 100 + index,
          start: at(11, 8 + index),
          end: at(11, 9 + index),
        })),
      ],
      ids: [1, ...Array.from({ length: MONTH_EVENTS_PER_DAY - 1 }, (_, index) => 100 + index)],
      notDrawn: [
        [at(10, 0), 0],
        [at(11, 0), 1],
      ] as [Date, number][],
    },
    {
      name: 'an end at midnight stays out of the next day',
      records: [{ id: 1, start: at(10, 22, 30), end: at(11, 0) }],
      ids: [1],
      notDrawn: [[at(11, 0), 0]] as [Date, number][],
    },
    {
      name: 'a day outside the grid is neither given nor counted',
      records: [{ id: 1, start: new Date(2026, 1, 27, 9), end: new Date(2026, 1, 27, 10) }],
      ids: [],
      notDrawn: [[new Date(2026, 1, 27), 0]] as [Date, number][],
    },
  ])('$name', ({ records, ids, notDrawn }) => {
    const result = select(records);
    expect(result.ids).toEqual(ids);
    for (const [day, count] of notDrawn) expect(result.notDrawnOn(day)).toBe(count);
  });
});

describe('how many events a day the month grid is given', () => {
  // The grid's own count: the rows its week holds under the day numbers, one of them left to the "+N".
  const drawnByGrid = (height: number, weeks: number, heading: number, row: number) =>
    Math.max(Math.max(Math.floor((height / weeks - heading) / row), 1) - 1, 1);

  it('is always more than a cell draws, so a fuller day keeps its "+N", whatever the cell\'s rows', () => {
    for (const weeks of [4, 5, 6])
      for (let height = 40; height <= 2400; height += 37)
        for (const heading of [0, 18, 30])
          for (const row of [MONTH_ROW_MIN_PX, MONTH_ROW_MIN_PX + 1, 60])
            expect(monthEventsPerDay(height, weeks)).toBeGreaterThan(drawnByGrid(height, weeks, heading, row));
  });

  it('follows the height of the grid, and keeps the fixed bound where nothing is laid out', () => {
    expect(monthEventsPerDay(1344, 6)).toBeLessThan(MONTH_EVENTS_PER_DAY);
    expect(monthEventsPerDay(960, 5)).toBeLessThan(monthEventsPerDay(1344, 5));
    expect(monthEventsPerDay(0, 6)).toBe(MONTH_EVENTS_PER_DAY);
  });
});
