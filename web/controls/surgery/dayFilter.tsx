// The day filter of the surgery lists: every day, today or tomorrow, by the local calendar.
import { addDays, isSameDay } from 'date-fns';
import { T } from '@web/foundation';
import { toggleVariant } from '@web/frame';
import { Button } from '@web/foundation/ui';
import { Flex } from 'styled-system/jsx';

export const SurgeryDayFilter = { ALL: 'all', TODAY: 'today', NEXT_DAY: 'next day' } as const;
export type SurgeryDayFilter = (typeof SurgeryDayFilter)[keyof typeof SurgeryDayFilter];

/** Local calendar days: a start at 23:30 is today's, one at 00:10 tomorrow's, on a daylight-saving day too. */
export function surgeriesByDate<S extends { startDate: string }>(
  surgeries: S[] | null | undefined,
  filter: string,
  now: Date = new Date(),
): S[] {
  if (!surgeries) return [];
  const day = filter === SurgeryDayFilter.TODAY ? now : filter === SurgeryDayFilter.NEXT_DAY ? addDays(now, 1) : null;
  if (!day) return surgeries;
  return surgeries.filter((surgery) => isSameDay(new Date(surgery.startDate), day));
}

export function SurgeryDayFilterButtons({
  filterType,
  onFilterTypeChange,
}: {
  filterType: string;
  onFilterTypeChange: (filter: SurgeryDayFilter) => void;
}) {
  const buttons: [SurgeryDayFilter, string][] = [
    [SurgeryDayFilter.ALL, 'common:all'],
    [SurgeryDayFilter.TODAY, 'common:currentDate'],
    [SurgeryDayFilter.NEXT_DAY, 'common:nextDay'],
  ];
  return (
    <Flex justify="center" gap="4" data-day-filter>
      {buttons.map(([value, key]) => (
        <Button
          key={value}
          colorPalette="blue"
          variant={toggleVariant(value, filterType)}
          onClick={() => onFilterTypeChange(value)}
        >
          {T(key)}
        </Button>
      ))}
    </Flex>
  );
}
