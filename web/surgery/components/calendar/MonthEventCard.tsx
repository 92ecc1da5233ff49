// One surgery in a month cell: drawn for hundreds of cells at once, so it carries no run-time styles.
import { format } from 'date-fns';
import { Text } from '@web/foundation/ui';
import type { CalendarEvent } from '../../model/SurgeryModel';

export function MonthEventCard({ event }: { event: CalendarEvent }) {
  return (
    // One line with an ellipsis; a long word breaks rather than running out sideways. The clamp wraps
    // its lines itself: the grid's cell does not.
    <Text
      lineClamp={1}
      textWrap="wrap"
      wordBreak="break-word"
      color="gray.800"
      fontSize="sm"
      data-month-event={event.id}
      data-month-day={format(event.start, 'yyyy-MM-dd')}
    >
      {event.title}
    </Text>
  );
}
