// The schedule: surgeries or unit surgeries on a month or day calendar, refreshed every 45 s.
import { format, getDay, parse, startOfWeek } from 'date-fns';
import { enUS, es, ptBR } from 'date-fns/locale';
import { useEffect, useMemo, useState, type CSSProperties } from 'react';
import { Calendar, dateFnsLocalizer, type DateLocalizer, type EventPropGetter } from 'react-big-calendar';
import { LuPlus } from 'react-icons/lu';
import { FilterDialog, FilterProvider, useFilterContext } from '@web/controls';
import { i18n, T, useNavigation } from '@web/foundation';
import { Box, IconButton } from '@web/foundation/ui';
import { BackBar } from '@web/frame';
import { useScheduleSurgeries } from '../api/scheduleSurgeries';
import { useUnitSurgeries } from '../api/unitSurgeries';
import { CalendarToolbar, CalendarType, DayEventCard } from '../components/calendar/calendarParts';
import { visibleDays, visibleStartRange, type CalendarView } from '../components/calendar/visibleRange';
import {
  DAY_EVENT_MIN_PX,
  DAY_EVENT_MIN_WIDTH_PX,
  DAY_HOUR_PX,
  dayColumns,
  dayLayout,
} from '../components/calendar/dayLayout';
import { monthEvents, type Span } from '../components/calendar/monthEvents';
import { MonthEventCard } from '../components/calendar/MonthEventCard';
import { SurgeryEventDialog, UnitSurgeryEventDialog } from '../components/calendar/EventDialogs';
import { useSurgeryFilters } from '../model/surgeryFilters';
import { SurgeryModel, type CalendarEvent } from '../model/SurgeryModel';
import { UnitSurgeryModel } from '../model/UnitSurgeryModel';
import type { SurgeryRecord, UnitSurgeryRecord } from '../api/types';
import './calendar.css';

export const SCHEDULE_REFRESH_MS = 45_000;

// The calendar names its days in the kiosk's three languages; weeks of the month grid start on Sunday.
const localizer = dateFnsLocalizer({
  format,
  parse,
  startOfWeek: (date: Date) => startOfWeek(date, { weekStartsOn: 0 }),
  getDay,
  locales: { pt: ptBR, es, en: enUS },
});

// A surgery past midnight is labelled with its times in the language's own clock, as any other.
const formats = {
  eventTimeRangeStartFormat: ({ start }: { start: Date }, culture?: string, local?: DateLocalizer) =>
    `${local?.format(start, 'p', culture)} – `,
  eventTimeRangeEndFormat: ({ end }: { end: Date }, culture?: string, local?: DateLocalizer) =>
    ` – ${local?.format(end, 'p', culture)}`,
};

// The day view's sizes, shared with its layout, reach the grid's styles as variables.
const daySizes = {
  '--day-hour': `${DAY_HOUR_PX}px`,
  '--day-late-room': `${DAY_EVENT_MIN_PX - DAY_HOUR_PX}px`,
  '--day-event-min-w': `${DAY_EVENT_MIN_WIDTH_PX}px`,
};

const byStart = (a: CalendarEvent, b: CalendarEvent) => a.start.getTime() - b.start.getTime();

export { visibleStartRange };

const surgerySpan = (surgery: SurgeryRecord) => ({
  start: new Date(surgery.startDate),
  end: new Date(surgery.endDate),
});
const toSurgeryEvent = (surgery: SurgeryRecord) => new SurgeryModel(surgery).toEventFormat();
const unitSurgerySpan = (record: UnitSurgeryRecord) => new UnitSurgeryModel(record).eventSpan();
const toUnitSurgeryEvent = (record: UnitSurgeryRecord) => new UnitSurgeryModel(record).toEventFormat();

export function ScheduleCalendar() {
  const { goToHome, navigate } = useNavigation();
  const { adjustedFiltersQuery } = useFilterContext();
  const { departmentIdFilter, locationIdFilter } = useSurgeryFilters();
  const [view, setView] = useState<CalendarView>('month');
  const [date, setDate] = useState(() => new Date());
  const [type, setType] = useState<CalendarType>(CalendarType.HOSPITAL);
  const [selected, setSelected] = useState<CalendarEvent>();
  const hospital = type === CalendarType.HOSPITAL;

  const range = useMemo(() => visibleStartRange(view, date), [view, date]);
  const surgeries = useScheduleSurgeries(
    { where: { ...adjustedFiltersQuery, ...departmentIdFilter, ...locationIdFilter, ...range } },
    { refetchInterval: hospital ? SCHEDULE_REFRESH_MS : false },
  );
  const unitSurgeries = useUnitSurgeries({}, { refetchInterval: hospital ? false : SCHEDULE_REFRESH_MS });
  // The grid's first mount measures its rows, a whole-page layout: unless the month is already at
  // hand, it comes after the requests have gone out, so the server works on the month meanwhile.
  const [gridMounted, setGridMounted] = useState(false);
  useEffect(() => setGridMounted(true), []);
  const showGrid = gridMounted || (hospital ? surgeries.data : unitSurgeries.data) !== undefined;

  // The day view shows each of the day's events; the month grid only what its cells can hold.
  const { events, notDrawnOn } = useMemo(() => {
    const { first, last } = visibleDays(view, date);
    const month = <R,>(records: R[] | undefined, spanOf: (record: R) => Span, toEvent: (record: R) => CalendarEvent) =>
      view === 'month'
        ? monthEvents(records ?? [], spanOf, toEvent, first, last)
        : { events: (records ?? []).map(toEvent).sort(byStart), notDrawnOn: () => 0 };
    return hospital
      ? month(surgeries.data, surgerySpan, toSurgeryEvent)
      : month(unitSurgeries.data, unitSurgerySpan, toUnitSurgeryEvent);
  }, [hospital, view, date, surgeries.data, unitSurgeries.data]);
  const openDay = (day: Date) => {
    setDate(day);
    setView('day');
  };

  const eventLook: EventPropGetter<CalendarEvent> = (event) => ({
    style: {
      background: 'white',
      color: 'inherit',
      border: `2px solid ${event.resource.surgeryType?.color ?? '#ddd'}`,
      borderRadius: 15,
      minHeight: view === 'day' ? DAY_EVENT_MIN_PX : undefined,
      height: view === 'day' ? undefined : 'auto',
      padding: view === 'day' ? 8 : 4,
      opacity: event.resource.isCancelled ? 0.3 : 1,
    },
    // The tests and the screen-size checks find events by these.
    className: event.resource.isCancelled ? 'surgery-event surgery-event-cancelled' : 'surgery-event',
  });

  // As many least widths as the day's boxes share: past the screen's width the grid scrolls sideways.
  const columns = useMemo(() => (view === 'day' ? dayColumns(events, date) : 1), [view, events, date]);

  const refetchCurrent = () => void (hospital ? surgeries.refetch() : unitSurgeries.refetch());

  return (
    <Box w="full" p="4" data-schedule-page data-calendar-view={view}>
      <BackBar title={T(hospital ? 'calendar:hospitalCalendar' : 'calendar:unitCalendar')} onBack={goToHome}>
        <IconButton
          aria-label="Schedule"
          size="xl"
          rounded="full"
          onClick={() => navigate('/home/schedule-select-view')}
        >
          <LuPlus />
        </IconButton>
      </BackBar>
      <CalendarToolbar
        type={type}
        onTypeChange={setType}
        view={view}
        onViewChange={setView}
        date={date}
        onDateChange={setDate}
      />
      <Box
        mt="4"
        // Where the window is short, the month's weeks keep room for several surgeries a day (the
        // page scrolls to the later weeks) rather than one and a count of the rest.
        h={view === 'day' ? 'auto' : { base: '70svh', _shortScreen: '60rem' }}
        style={{ ...daySizes, '--day-columns': columns } as CSSProperties}
        // The time grid's parts (.rbc-time-*) are drawn by the day view only.
        css={{
          '& .rbc-month-header': { display: 'none' },
          '& .rbc-time-header': { display: 'none' },
          '& .rbc-event': { overflow: 'visible' },
          // The grid counts how many events a cell holds by a stand-in row of its own: drawn as tall as
          // the "+N" under them, so every cell keeps room for that whole target below its events.
          '& .rbc-month-view .rbc-event:not(.surgery-event)': { minHeight: '44px', boxSizing: 'border-box' },
          '& .rbc-show-more': {
            display: 'flex',
            alignItems: 'center',
            width: '100%',
            minHeight: '44px',
            px: '1',
            fontSize: 'md',
          },
          '& .rbc-timeslot-group': { minHeight: 'var(--day-hour)' },
          '& .rbc-time-content': {
            overflowX: 'auto',
            overflowY: 'hidden',
            // Room under the grid for the box of a surgery late in the day, which reaches past midnight.
            pb: 'var(--day-late-room)',
          },
          '& .rbc-time-content > .rbc-day-slot': { minWidth: 'calc(var(--day-columns) * var(--day-event-min-w))' },
          // The hours stay in view while the day scrolls sideways.
          '& .rbc-time-gutter': { position: 'sticky', left: 0, zIndex: 5, bg: 'white' },
          '& .rbc-event-content': { whiteSpace: 'normal', overflow: 'visible' },
        }}
      >
        {showGrid && (
          <Calendar<CalendarEvent>
            localizer={localizer}
            culture={i18n.language || 'pt'}
            events={events}
            views={['month', 'day']}
            view={view}
            onView={(next) => setView(next === 'day' ? 'day' : 'month')}
            date={date}
            onNavigate={setDate}
            startAccessor="start"
            endAccessor="end"
            toolbar={false}
            eventPropGetter={eventLook}
            formats={formats}
            dayLayoutAlgorithm={dayLayout}
            // A surgery running past midnight stays in the grid (the day view hides the all-day row).
            showMultiDayTimes
            components={{
              event: ({ event }) =>
                view === 'day' ? <DayEventCard event={event} /> : <MonthEventCard event={event} />,
              // The cell's "+N" counts the day's events it does not show, given to the grid or not, and
              // opens the day, as the day's number does.
              showMore: ({ slotDate, count }: { slotDate: Date; count: number }) => (
                <button
                  type="button"
                  className="rbc-button-link rbc-show-more"
                  data-show-more
                  onClick={(event) => {
                    event.stopPropagation();
                    openDay(slotDate);
                  }}
                >
                  {`+${count + notDrawnOn(slotDate)}`}
                </button>
              ),
            }}
            onSelectEvent={(event) => setSelected(event)}
          />
        )}
      </Box>
      <FilterDialog />
      {selected &&
        (selected.resource.isUnitSurgery ? (
          <UnitSurgeryEventDialog event={selected} onClose={() => setSelected(undefined)} />
        ) : (
          <SurgeryEventDialog
            event={selected}
            onClose={() => setSelected(undefined)}
            onCancelled={() => {
              setSelected(undefined);
              refetchCurrent();
            }}
          />
        ))}
    </Box>
  );
}

export function SchedulePage() {
  const { SURGERY_FILTER } = useSurgeryFilters();
  return (
    <FilterProvider filterOptions={SURGERY_FILTER} noOrderField>
      <ScheduleCalendar />
    </FilterProvider>
  );
}
