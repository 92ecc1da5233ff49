// The calendar's own toolbar: type switch, month navigator, view toggle, filter button, week strip.
import { Badge, Box, Button, Flex, Grid, IconButton, Stack, Text } from '@web/foundation/ui';
import { addDays, addMonths, format, getDaysInMonth, isSameDay, startOfMonth, startOfWeek } from 'date-fns';
import { useRef, useState, type CSSProperties } from 'react';
import { LuChevronDown, LuChevronLeft, LuChevronRight, LuFilter } from 'react-icons/lu';
import { useFilterContext } from '@web/controls/filters/FilterContext';
import { FilterTags } from '@web/controls/filters/ListHeader';
import { capitalize, dateLocale, T } from '@web/foundation';
import type { CalendarEvent } from '../../model/SurgeryModel';
import type { CalendarView } from './visibleRange';

export const CalendarType = { HOSPITAL: 'hospital', UNIT: 'unit' } as const;
export type CalendarType = (typeof CalendarType)[keyof typeof CalendarType];
export const calendarTypeLabels: Record<CalendarType, string> = { hospital: 'HOSPITAL', unit: 'UNIDADE' };
export type { CalendarView };

export const SWITCH_GUARD_MS = 300;

export function CalendarTypeSwitch({ type, onChange }: { type: CalendarType; onChange: (type: CalendarType) => void }) {
  const last = useRef(0);
  const tap = () => {
    const now = Date.now();
    // A second tap inside the guard is a bounce, not a choice.
    if (now - last.current < SWITCH_GUARD_MS) return;
    last.current = now;
    onChange(type === CalendarType.HOSPITAL ? CalendarType.UNIT : CalendarType.HOSPITAL);
  };
  return (
    <Button size="xl" variant="outline" rounded="full" onClick={tap} data-calendar-type={type}>
      {calendarTypeLabels[type]}
    </Button>
  );
}

/** The same day of today's month in the chosen month, or its last day when that month is shorter. */
export function monthChoice(year: number, month: number, today: Date = new Date()): Date {
  const first = new Date(year, month, 1);
  return new Date(year, month, Math.min(today.getDate(), getDaysInMonth(first)));
}

const monthTitle = (date: Date) =>
  format(date, 'MMMM yyyy', { locale: dateLocale() })
    .split(' ')
    .map((word) => capitalize(word))
    .join(' ');

export function MonthNavigator({ date, onChange }: { date: Date; onChange: (date: Date) => void }) {
  const [open, setOpen] = useState(false);
  const thisYear = new Date().getFullYear();
  const choices = Array.from({ length: 10 }, (_, index) => thisYear - 1 + index).flatMap((year) =>
    Array.from({ length: 12 }, (_, month) => ({ year, month })),
  );
  return (
    <Flex align="center" gap="2" position="relative">
      <IconButton
        aria-label="Previous month"
        variant="ghost"
        onClick={() => onChange(startOfMonth(addMonths(date, -1)))}
      >
        <LuChevronLeft />
      </IconButton>
      <Button variant="ghost" fontSize="2xl" onClick={() => setOpen((current) => !current)} data-month-title>
        {monthTitle(date)} <LuChevronDown />
      </Button>
      <IconButton aria-label="Next month" variant="ghost" onClick={() => onChange(startOfMonth(addMonths(date, 1)))}>
        <LuChevronRight />
      </IconButton>
      {open && (
        <Box
          position="absolute"
          top="100%"
          left="0"
          zIndex={20}
          bg="white"
          boxShadow="lg"
          rounded="md"
          maxH="24rem"
          overflowY="auto"
          data-month-choices
        >
          {choices.map(({ year, month }) => (
            <Button
              key={`${year}-${month}`}
              variant="ghost"
              w="full"
              justifyContent="flex-start"
              onClick={() => {
                onChange(monthChoice(year, month));
                setOpen(false);
              }}
            >
              {`${format(new Date(year, month, 1), 'MMMM', { locale: dateLocale() })} ${year}`}
            </Button>
          ))}
        </Box>
      )}
    </Flex>
  );
}

export function WeekStrip({ date, onChange }: { date: Date; onChange: (date: Date) => void }) {
  const monday = startOfWeek(date, { weekStartsOn: 1 });
  const today = new Date();
  return (
    <Flex align="center" gap="2" data-week-strip>
      <IconButton aria-label="Previous week" variant="ghost" onClick={() => onChange(addDays(date, -7))}>
        <LuChevronLeft />
      </IconButton>
      <Grid gridTemplateColumns="repeat(7, 1fr)" gap="2" flex="1">
        {Array.from({ length: 7 }, (_, index) => addDays(monday, index)).map((day) => {
          const chosen = isSameDay(day, date);
          return (
            <Button
              key={day.toISOString()}
              h="auto"
              py="2"
              flexDirection="column"
              variant={chosen ? 'solid' : 'ghost'}
              colorPalette={chosen ? 'primary' : undefined}
              bg={!chosen && isSameDay(day, today) ? 'gray.100' : undefined}
              onClick={() => onChange(day)}
              data-week-day={format(day, 'yyyy-MM-dd')}
              data-chosen={chosen || undefined}
            >
              <Text fontSize="xl">{format(day, 'd')}</Text>
              <Text fontSize="sm">{format(day, 'EEE', { locale: dateLocale() }).slice(0, 3).toUpperCase()}</Text>
            </Button>
          );
        })}
      </Grid>
      <IconButton aria-label="Next week" variant="ghost" onClick={() => onChange(addDays(date, 7))}>
        <LuChevronRight />
      </IconButton>
    </Flex>
  );
}

export interface CalendarToolbarProps {
  type: CalendarType;
  onTypeChange: (type: CalendarType) => void;
  view: CalendarView;
  onViewChange: (view: CalendarView) => void;
  date: Date;
  onDateChange: (date: Date) => void;
}

export function CalendarToolbar({ type, onTypeChange, view, onViewChange, date, onDateChange }: CalendarToolbarProps) {
  const { toggleDialogFilter, selectedFilters } = useFilterContext();
  const filtered = Object.values(selectedFilters).some((options) => options?.length);
  const weekdays = T<string[]>('calendar:daysOfWeek', { returnObjects: true });
  return (
    <Stack gap="3" data-calendar-toolbar>
      <Flex justify="space-between" align="center" gap="4" wrap="wrap">
        <CalendarTypeSwitch type={type} onChange={onTypeChange} />
        <MonthNavigator date={date} onChange={onDateChange} />
        <Flex gap="2">
          <Button
            size="xl"
            variant="outline"
            onClick={() => onViewChange(view === 'month' ? 'day' : 'month')}
            data-view-toggle
          >
            {T(view === 'month' ? 'calendar:day' : 'calendar:month')}
          </Button>
          <IconButton
            aria-label="Filter"
            size="xl"
            variant={filtered ? 'solid' : 'outline'}
            onClick={toggleDialogFilter}
          >
            <LuFilter />
          </IconButton>
        </Flex>
      </Flex>
      <FilterTags />
      {view === 'day' ? (
        <WeekStrip date={date} onChange={onDateChange} />
      ) : (
        <Grid gridTemplateColumns="repeat(7, 1fr)" gap="0" textAlign="center" fontWeight="bold" data-weekdays>
          {(Array.isArray(weekdays) ? weekdays : []).map((day) => (
            <Text key={day}>{day}</Text>
          ))}
        </Grid>
      )}
    </Stack>
  );
}

export function DayEventCard({ event }: { event: CalendarEvent }) {
  const type = event.resource.surgeryType;
  const color = type?.color ?? '#ddd';
  const kits = event.resource.kits?.length ?? 0;
  return (
    <Stack
      // The surgery type's colour comes from the server.
      style={{ '--type-color': color } as CSSProperties}
      minH="80px"
      borderWidth="2px"
      borderColor="var(--type-color)"
      rounded="md"
      boxShadow="md"
      p="2"
      gap="1"
      bg="white"
      data-day-event={event.id}
    >
      <Flex justify="space-between" gap="2">
        <Text fontWeight="bold" lineClamp={1} textWrap="wrap" color="gray.800">
          {event.title}
        </Text>
        {type?.name && (
          <Badge bg="var(--type-color)" color="white">
            {type.name}
          </Badge>
        )}
      </Flex>
      <Text color="gray.700">{event.resource.mainDoctor}</Text>
      <Text color="gray.700">
        {T('common:timeRange', {
          startTime: format(event.start, 'HH:mm'),
          endTime: event.end ? format(event.end, 'HH:mm') : T('common:notAvailable'),
        })}
      </Text>
      <Text color="gray.700" data-kit-count>
        {kits} {kits > 0 ? T('plural:kit', { count: kits }) : T('common:notAvailable')}
      </Text>
    </Stack>
  );
}
