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

/** The day column's percentage that the least box height takes: the column holds 24 hours. */
const minPercent = (DAY_EVENT_MIN_PX / (24 * DAY_HOUR_PX)) * 100;

export function dayLayout<E extends object>({
  events,
  slotMetrics,
  accessors,
}: Parameters<DayLayoutFunction<E>>[0]): ReturnType<DayLayoutFunction<E>> {
  const metrics = slotMetrics as SlotMetrics;
  const access = accessors as Accessors<E>;
  const placed: Placed<E>[] = events
    .map((event) => {
      const { top, height } = metrics.getRange(access.start(event), access.end(event));
      return { event, top, height, bottom: top + Math.max(height, minPercent), column: 0 };
    })
    .sort((a, b) => a.top - b.top || b.bottom - a.bottom);

  const styled: ReturnType<DayLayoutFunction<E>> = [];
  // A group is a run of boxes each meeting one before it; its boxes share the width in columns.
  let group: Placed<E>[] = [];
  let groupBottom = -Infinity;
  const closeGroup = () => {
    const columns = Math.max(0, ...group.map((box) => box.column)) + 1;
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
    group = [];
    groupBottom = -Infinity;
  };
  for (const box of placed) {
    if (box.top >= groupBottom) closeGroup();
    const ends: number[] = [];
    for (const other of group) ends[other.column] = Math.max(ends[other.column] ?? -Infinity, other.bottom);
    let column = 0;
    while (ends[column] !== undefined && ends[column] > box.top) column++;
    box.column = column;
    group.push(box);
    groupBottom = Math.max(groupBottom, box.bottom);
  }
  closeGroup();
  return styled;
}
