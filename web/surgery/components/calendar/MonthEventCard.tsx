// One surgery in a month cell: drawn for hundreds of cells at once, so its class is worked out once.
import { css } from 'styled-system/css';
import type { CalendarEvent } from '../../model/SurgeryModel';

// One line with an ellipsis; a long word breaks rather than running out sideways. The clamp wraps
// its lines itself: the grid's cell does not.
const look = css({ lineClamp: 1, textWrap: 'wrap', wordBreak: 'break-word', color: 'gray.800', fontSize: 'sm' });

const twoDigits = (value: number) => String(value).padStart(2, '0');
/** The event's start day, as the tests and the screen-size checks name a cell. */
const dayOf = (date: Date) => `${date.getFullYear()}-${twoDigits(date.getMonth() + 1)}-${twoDigits(date.getDate())}`;

export function MonthEventCard({ event }: { event: CalendarEvent }) {
  return (
    <p className={look} data-month-event={event.id} data-month-day={dayOf(event.start)}>
      {event.title}
    </p>
  );
}
