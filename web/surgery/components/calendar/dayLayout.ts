// Where the day view draws its events. A box is at least as tall as its card needs, so it can reach
// past its end time: events are set side by side whenever their drawn boxes meet, not only when their
// times overlap, or a later box would cover an earlier one and take the touches meant for it.
import type { CSSProperties } from 'react';
import type { DayLayoutFunction } from 'react-big-calendar';

/** The height of one hour of the day view: two half-hour slots. */
export const DAY_HOUR_PX = 40;
/** The least height of an event's box in the day view. */
export const DAY_EVENT_MIN_PX = 200;
const COLUMN_GAP_PX = 4;

interface Range {
  top: number;
  height: number;
}

interface SlotMetrics {
  getRange(start: Date, end: Date): Range;
}

interface Accessors<E> {
  start(event: E): Date;
  end(event: E): Date;
}

interface Placed<E> {
  event: E;
  top: number;
  height: number;
  bottom: number;
  column: number;
}

/** The least width of an event's box in the day view: its card's name, doctor and times stay readable. */
export const DAY_EVENT_MIN_WIDTH_PX = 240;

/** The day column's percentage that the least box height takes: the column holds 24 hours. */
const minPercent = (DAY_EVENT_MIN_PX / (24 * DAY_HOUR_PX)) * 100;

/**
 * Sets each box in a column of its group (a run of boxes each meeting one before it) and calls
 * `group` with every group closed, with the columns it shares the width in.
 */
function placeBoxes<B extends Placed<unknown>>(boxes: B[], group: (boxes: B[], columns: number) => void) {
  const sorted = [...boxes].sort((a, b) => a.top - b.top || b.bottom - a.bottom);
  let open: B[] = [];
  let openBottom = -Infinity;
  const close = () => {
    if (open.length) group(open, Math.max(0, ...open.map((box) => box.column)) + 1);
    open = [];
    openBottom = -Infinity;
  };
  for (const box of sorted) {
    if (box.top >= openBottom) close();
    const ends: number[] = [];
    for (const other of open) ends[other.column] = Math.max(ends[other.column] ?? -Infinity, other.bottom);
    let column = 0;
    while (ends[column] !== undefined && ends[column] > box.top) column++;
    box.column = column;
    open.push(box);
    openBottom = Math.max(openBottom, box.bottom);
  }
  close();
}

const boxOf = <E>(event: E, top: number, height: number): Placed<E> => ({
  event,
  top,
  height,
  bottom: top + Math.max(height, minPercent),
  column: 0,
});

/**
 * The most columns the day's boxes share the width in: the day column is drawn at least that many
 * least widths wide, and scrolls sideways inside the grid when the screen is narrower.
 */
export function dayColumns(spans: readonly { start: Date; end: Date }[], day: Date): number {
  const first = new Date(day.getFullYear(), day.getMonth(), day.getDate()).getTime();
  const dayMs = 24 * 3_600_000;
  const percent = (date: Date) => Math.min(100, Math.max(0, ((date.getTime() - first) / dayMs) * 100));
  const last = first + dayMs;
  // The day's own, as the grid draws them: those standing in it, or starting in it without length.
  const inDay = ({ start, end }: { start: Date; end: Date }) =>
    (end.getTime() > first && start.getTime() < last) || (start.getTime() >= first && start.getTime() < last);
  const boxes = spans
    .filter(inDay)
    .map((span) => boxOf(null, percent(span.start), Math.max(0, percent(span.end) - percent(span.start))));
  let most = 1;
  placeBoxes(boxes, (_, columns) => {
    most = Math.max(most, columns);
  });
  return most;
}

export function dayLayout<E extends object>({
  events,
  slotMetrics,
  accessors,
}: Parameters<DayLayoutFunction<E>>[0]): ReturnType<DayLayoutFunction<E>> {
  const metrics = slotMetrics as SlotMetrics;
  const access = accessors as Accessors<E>;
  const boxes = events.map((event) => {
    const { top, height } = metrics.getRange(access.start(event), access.end(event));
    return boxOf(event, top, height);
  });
  const styled: ReturnType<DayLayoutFunction<E>> = [];
  placeBoxes(boxes, (group, columns) => {
    const width = 100 / columns;
    for (const box of group)
      styled.push({
        event: box.event,
        style: {
          top: box.top,
          height: box.height,
          // A gap keeps the borders of neighbours apart.
          width: columns > 1 ? `calc(${width}% - ${COLUMN_GAP_PX}px)` : width,
          xOffset: box.column * width,
        } as CSSProperties,
      });
  });
  return styled;
}
