// The schedule: surgeries or unit surgeries on a month or day calendar, refreshed every 45 s.
import {
  lazy,
  memo,
  Suspense,
  useCallback,
  useEffect,
  useLayoutEffect,
  useMemo,
  useRef,
  useState,
  type CSSProperties,
} from 'react';
import { Calendar, type DateLocalizer, type EventPropGetter } from 'react-big-calendar';
import { LuPlus } from 'react-icons/lu';
import { useLocation } from 'react-router';
import { css, cx } from 'styled-system/css';
// The controls' index brings the code of every control (cameras, carousels, masks): the schedule's
// script takes only the pieces it draws.
import { FilterProvider, useFilterContext } from '@web/controls/filters/FilterContext';
import { FilterDialog } from '@web/controls/filters/ListHeader';
import { i18n, T, useNavigation, usePainted } from '@web/foundation';
import { Box, IconButton } from '@web/foundation/ui';
import { BackBar } from '@web/frame';
import { useScheduleSurgeries } from '../api/scheduleSurgeries';
import { useUnitSurgeries } from '../api/unitSurgeries';
import { CalendarToolbar, CalendarType, DayEventCard } from '../components/calendar/calendarParts';
import { visibleDays, visibleRange, visibleStartRange, type CalendarView } from '../components/calendar/visibleRange';
import {
  DAY_EVENT_MIN_PX,
  DAY_EVENT_MIN_WIDTH_PX,
  DAY_HOUR_PX,
  dayColumns,
  dayLayout,
} from '../components/calendar/dayLayout';
import { monthEvents, monthEventsPerDay, type Span } from '../components/calendar/monthEvents';
import { MonthEventCard } from '../components/calendar/MonthEventCard';
import { calendarLocalizer } from '../components/calendar/localizer';
import { useSurgeryFilters } from '../model/surgeryFilters';
import { SurgeryModel, type CalendarEvent } from '../model/SurgeryModel';
import { UnitSurgeryModel } from '../model/UnitSurgeryModel';
import type { SurgeryRecord, UnitSurgeryRecord } from '../api/types';
import './calendar.css';

export const SCHEDULE_REFRESH_MS = 45_000;

const localizer = calendarLocalizer();

const formats = {
  // A month cell's day number: two digits in every language, without a date-fns format per cell.
  dateFormat: (date: Date) => String(date.getDate()).padStart(2, '0'),
  // A surgery past midnight is labelled with its times in the language's own clock, as any other.
  eventTimeRangeStartFormat: ({ start }: { start: Date }, culture?: string, local?: DateLocalizer) =>
    `${local?.format(start, 'p', culture)} – `,
  eventTimeRangeEndFormat: ({ end }: { end: Date }, culture?: string, local?: DateLocalizer) =>
    ` – ${local?.format(end, 'p', culture)}`,
};

// The day view's sizes, shared with its layout, reach the grid's styles as variables.
const daySizes = {
  '--day-hour': `${DAY_HOUR_PX}px`,
  '--day-event-min-h': `${DAY_EVENT_MIN_PX}px`,
  '--day-late-room': `${DAY_EVENT_MIN_PX - DAY_HOUR_PX}px`,
  '--day-event-min-w': `${DAY_EVENT_MIN_WIDTH_PX}px`,
};

// The grid's looks, worked out once: the month draws hundreds of events at a time.
const gridLook = css({
  mt: '4',
  // The time grid's parts (.rbc-time-*) are drawn by the day view only.
  '& .rbc-month-header': { display: 'none' },
  '& .rbc-time-header': { display: 'none' },
  '& .rbc-event': { overflow: 'visible' },
  // A surgery's box: its type's colour, given as data, reaches the border as a variable.
  '& .surgery-event': {
    background: 'white',
    color: 'inherit',
    border: '2px solid var(--event-color)',
    borderRadius: '15px',
  },
  '& .rbc-month-view .surgery-event': { height: 'auto', padding: '4px' },
  '& .rbc-time-view .surgery-event': { minHeight: 'var(--day-event-min-h)', padding: '8px' },
  '& .surgery-event-cancelled': { opacity: 0.3 },
  // The grid counts how many events a cell holds by a stand-in row of its own: drawn as tall as
  // the "+N" under them (MONTH_ROW_MIN_PX), so every cell keeps room for that whole target below its events.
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
});
// Where the window is short, the month's weeks keep room for several surgeries a day (the page
// scrolls to the later weeks) rather than one and a count of the rest.
const monthHeight = css({ h: { base: '70svh', _shortScreen: '60rem' } });
const dayHeight = css({ h: 'auto' });

const eventLook: EventPropGetter<CalendarEvent> = (event) => ({
  style: { '--event-color': event.resource.surgeryType?.color ?? '#ddd' } as CSSProperties,
  // The tests and the screen-size checks find events by these.
  className: event.resource.isCancelled ? 'surgery-event surgery-event-cancelled' : 'surgery-event',
});

const byStart = (a: CalendarEvent, b: CalendarEvent) => a.start.getTime() - b.start.getTime();

export { visibleStartRange };

const surgerySpan = (surgery: SurgeryRecord) => ({
  start: new Date(surgery.startDate),
  end: new Date(surgery.endDate),
});
const toSurgeryEvent = (surgery: SurgeryRecord) => new SurgeryModel(surgery).toEventFormat();
const unitSurgerySpan = (record: UnitSurgeryRecord) => new UnitSurgeryModel(record).eventSpan();
const toUnitSurgeryEvent = (record: UnitSurgeryRecord) => new UnitSurgeryModel(record).toEventFormat();

// A tapped event's dialog brings the surgery's details, pictures and all: its code comes when the
// grid has drawn, not before.
const loadEventDialogs = () => import('../components/calendar/EventDialogs');
const SurgeryEventDialog = lazy(() => loadEventDialogs().then((m) => ({ default: m.SurgeryEventDialog })));
const UnitSurgeryEventDialog = lazy(() => loadEventDialogs().then((m) => ({ default: m.UnitSurgeryEventDialog })));

interface ScheduleGridProps {
  view: CalendarView;
  date: Date;
  events: CalendarEvent[];
  notDrawnOn: (day: Date) => number;
  onView: (view: CalendarView) => void;
  onNavigate: (date: Date) => void;
  onOpenDay: (day: Date) => void;
  onSelect: (event: CalendarEvent) => void;
}

/** The grid itself, drawn again only when what it shows changes, not on every render of the screen. */
const ScheduleGrid = memo(function ScheduleGrid({
  view,
  date,
  events,
  notDrawnOn,
  onView,
  onNavigate,
  onOpenDay,
  onSelect,
}: ScheduleGridProps) {
  const components = useMemo(
    () => ({
      event: view === 'day' ? DayEventCard : MonthEventCard,
      // The cell's "+N" counts the day's events it does not show, given to the grid or not, and
      // opens the day, as the day's number does.
      showMore: ({ slotDate, count }: { slotDate: Date; count: number }) => (
        <button
          type="button"
          className="rbc-button-link rbc-show-more"
          data-show-more
          onClick={(event) => {
            event.stopPropagation();
            onOpenDay(slotDate);
          }}
        >
          {`+${count + notDrawnOn(slotDate)}`}
        </button>
      ),
    }),
    [view, notDrawnOn, onOpenDay],
  );
  return (
    <Calendar<CalendarEvent>
      localizer={localizer}
      culture={i18n.language || 'pt'}
      events={events}
      views={['month', 'day']}
      view={view}
      onView={(next) => onView(next === 'day' ? 'day' : 'month')}
      date={date}
      onNavigate={onNavigate}
      startAccessor="start"
      endAccessor="end"
      toolbar={false}
      eventPropGetter={eventLook}
      formats={formats}
      dayLayoutAlgorithm={dayLayout}
      // A surgery running past midnight stays in the grid (the day view hides the all-day row).
      showMultiDayTimes
      components={components}
      onSelectEvent={onSelect}
    />
  );
});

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
  // A unit surgery is drawn at its recording time: the server is asked for those recorded in view.
  const unitRange = useMemo(() => visibleRange('createdAt', view, date), [view, date]);
  const unitSurgeries = useUnitSurgeries(
    { where: unitRange },
    { refetchInterval: hospital ? false : SCHEDULE_REFRESH_MS },
  );

  // The grid's first mount measures its rows, a whole-page layout, and a month's events are many:
  // reached by a tap, it comes once the screen's first frame is painted, so the tap is answered at
  // once (and, without the month at hand, while the server works on it). As the page's first screen
  // with its month already in, the grid is drawn with it: one layout of the page, not two.
  const painted = usePainted();
  const { key } = useLocation();
  const [firstOfPage] = useState(key === 'default');
  const records = hospital ? surgeries.data : unitSurgeries.data;
  const showGrid = painted || (firstOfPage && records !== undefined);

  // The month's cells hold as many events as the grid's height gives them room for. The grid first
  // mounts without events (its own measure of its rows is then all it does); the layout it forced
  // for that gives the height, and the events follow before anything is painted.
  const gridBox = useRef<HTMLDivElement>(null);
  const [gridHeight, setGridHeight] = useState<number>();
  useLayoutEffect(() => {
    const box = gridBox.current;
    if (!box || !showGrid || view !== 'month') return;
    const measure = () => setGridHeight(box.clientHeight);
    measure();
    if (typeof ResizeObserver !== 'function') return;
    const observer = new ResizeObserver(measure);
    observer.observe(box);
    return () => observer.disconnect();
  }, [showGrid, view]);

  // The day view shows each of the day's events; the month grid only what its cells can hold,
  // known once the grid's box is laid out.
  const { first, last } = useMemo(() => visibleDays(view, date), [view, date]);
  const weeks = Math.round((last.getTime() - first.getTime()) / (7 * 86_400_000));
  const perDay = view === 'month' && gridHeight !== undefined ? monthEventsPerDay(gridHeight, weeks) : undefined;
  const { events, notDrawnOn } = useMemo(() => {
    const month = <R,>(list: R[] | undefined, spanOf: (record: R) => Span, toEvent: (record: R) => CalendarEvent) =>
      view === 'day'
        ? { events: (list ?? []).map(toEvent).sort(byStart), notDrawnOn: () => 0 }
        : perDay === undefined
          ? { events: [], notDrawnOn: () => 0 }
          : monthEvents(list ?? [], spanOf, toEvent, first, last, perDay);
    return hospital
      ? month(surgeries.data, surgerySpan, toSurgeryEvent)
      : month(unitSurgeries.data, unitSurgerySpan, toUnitSurgeryEvent);
  }, [hospital, view, first, last, perDay, surgeries.data, unitSurgeries.data]);
  const openDay = useCallback((day: Date) => {
    setDate(day);
    setView('day');
  }, []);

  // As many least widths as the day's boxes share: past the screen's width the grid scrolls sideways.
  const columns = useMemo(() => (view === 'day' ? dayColumns(events, date) : 1), [view, events, date]);

  // Once the grid has drawn, the code of an event's dialog is fetched while nothing else is asked of the page.
  const drawn = showGrid && records !== undefined;
  useEffect(() => {
    if (!drawn) return;
    const load = () => void loadEventDialogs().catch(() => undefined);
    if (typeof requestIdleCallback !== 'function') return load();
    const id = requestIdleCallback(load, { timeout: 2000 });
    return () => cancelIdleCallback(id);
  }, [drawn]);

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
      <div
        ref={gridBox}
        className={cx(gridLook, view === 'day' ? dayHeight : monthHeight)}
        style={{ ...daySizes, '--day-columns': columns } as CSSProperties}
      >
        {showGrid && (
          <ScheduleGrid
            view={view}
            date={date}
            events={events}
            notDrawnOn={notDrawnOn}
            onView={setView}
            onNavigate={setDate}
            onOpenDay={openDay}
            onSelect={setSelected}
          />
        )}
      </div>
      <FilterDialog />
      {selected && (
        <Suspense fallback={null}>
          {selected.resource.isUnitSurgery ? (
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
          )}
        </Suspense>
      )}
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
