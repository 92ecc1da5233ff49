import { Box, IconButton, Input } from '@web/foundation/ui';
import { addYears, format, isValid, parse, parseISO } from 'date-fns';
import { useState, type CSSProperties } from 'react';
import { DayPicker } from 'react-day-picker';
import './dayPicker.css';
import { LuCalendar, LuClock } from 'react-icons/lu';
import { DateFormat, dateLocale, formatDate, formatTime, parseHourMinute, T } from '@web/foundation';
import { AppDialog, PageHeading } from '@web/frame';
import { FormField } from '../form/FormField';
import { useFormContext } from '../form/FormContext';
import { TimeWheel, type WheelTime } from './TimeWheel';

export interface DateTimePickerProps {
  name: string;
  fieldNameTime?: string;
  label?: string;
  placeholder?: string;
  minDate?: Date;
  maxDate?: Date;
  isTimeInput?: boolean;
  noTimeInput?: boolean;
  onConfirm?: () => void;
  disabled?: boolean;
  /** A colour token ("blue.700"). */
  addonColor?: string;
  required?: boolean;
  width?: 'full';
}

/** A date value "yyyy-MM-dd" (or an ISO date-time text) as a day of the local calendar. */
export function parseDateValue(value: unknown): Date | undefined {
  if (typeof value !== 'string' || value === '') return undefined;
  const day = /^\d{4}-\d{2}-\d{2}$/.test(value) ? parse(value, DateFormat.ISO_DATE, new Date()) : parseISO(value);
  return isValid(day) ? day : undefined;
}

function wheelTimeOf(text: unknown): WheelTime {
  const parsed = typeof text === 'string' && /^\d{1,2}:\d{2}/.test(text) ? parseHourMinute(text) : undefined;
  return { hours: parsed?.hours ?? 0, minutes: parsed?.minutes ?? 0 };
}

// With month and year drop-downs the calendar otherwise stops at the end of this year: in December no
// later day could be chosen.
const YEARS_AHEAD = 10;

const timeText = ({ hours, minutes }: WheelTime) =>
  `${String(hours).padStart(2, '0')}:${String(minutes).padStart(2, '0')}`;

export function DateTimePicker({
  name,
  fieldNameTime,
  label,
  placeholder = T('common:selectDateAndHour'),
  minDate,
  maxDate,
  isTimeInput = false,
  noTimeInput = false,
  onConfirm,
  disabled = false,
  addonColor = 'blue.700',
  required = true,
  width,
}: DateTimePickerProps) {
  const { form } = useFormContext();
  const dateValue = form.watch(name);
  const timeValue = fieldNameTime ? form.watch(fieldNameTime) : undefined;
  const [open, setOpen] = useState(false);
  const [pickedDay, setPickedDay] = useState<Date>();
  const [confirmedDay, setConfirmedDay] = useState<Date>();
  const [pendingTime, setPendingTime] = useState<WheelTime>(() => wheelTimeOf(timeValue));
  const [wheelKey, setWheelKey] = useState(0);
  // Unsaved choices stay for the next opening; otherwise the wheel starts at the time value.
  const [pendingChanged, setPendingChanged] = useState(false);

  const shown = isTimeInput
    ? timeValue
      ? String(timeValue).slice(0, 5)
      : formatTime(new Date())
    : formatDate(parseDateValue(dateValue) ?? new Date(), DateFormat.SHORT);

  const openDialog = () => {
    if (disabled) return;
    // The wheel starts at the time value, and the pending time always equals the wheel.
    if (!pendingChanged) {
      setPendingTime(wheelTimeOf(timeValue));
      setWheelKey((key) => key + 1);
    }
    setOpen(true);
  };

  const save = () => {
    if (pickedDay)
      form.setValue(name, format(pickedDay, DateFormat.ISO_DATE), { shouldValidate: true, shouldDirty: true });
    if (fieldNameTime) form.setValue(fieldNameTime, timeText(pendingTime), { shouldValidate: true, shouldDirty: true });
    if (pickedDay) setConfirmedDay(pickedDay);
    setPendingChanged(false);
    onConfirm?.();
    setOpen(false);
  };

  const addon = !disabled && (
    <IconButton
      aria-label={isTimeInput ? 'Choose time' : 'Choose date'}
      h="14"
      w="14"
      bg="var(--addon-bg)"
      style={{ '--addon-bg': `var(--colors-${addonColor.replace('.', '-')})` } as CSSProperties}
      color="white"
      _hover={{ filter: 'brightness(0.85)' }}
      onClick={openDialog}
    >
      {isTimeInput ? <LuClock /> : <LuCalendar />}
    </IconButton>
  );

  return (
    <Box
      w={disabled || width === 'full' ? 'full' : { base: 'full', lg: '380px', xl: 'full' }}
      data-picker={isTimeInput ? 'time' : 'date'}
    >
      {/* Through the form's field: its label, its message and the red ring of a missing or invalid value. */}
      <FormField
        name={isTimeInput && fieldNameTime ? fieldNameTime : name}
        label={label}
        noLabel={!label}
        required={required}
        inputEnd={addon}
      >
        <Input
          readOnly
          name={`${name}${isTimeInput ? '.time' : ''}`}
          value={shown}
          placeholder={placeholder}
          h="16"
          pe={disabled ? undefined : '20'}
          fontSize="2xl"
          onChange={() => undefined}
          onClick={openDialog}
          data-picker-input
        />
      </FormField>
      <AppDialog open={open} onClose={() => setOpen(false)} confirmButtonLabel="save" onConfirm={save}>
        <PageHeading
          icon={isTimeInput ? LuClock : LuCalendar}
          title={T(isTimeInput ? 'common:selectHour' : 'common:selectDateAndHour')}
        />
        {!isTimeInput && (
          <Box
            w="full"
            fontSize="1.5em"
            data-calendar
            css={{
              '& .rdp-root': { '--rdp-accent-color': '{colors.blue.800}' },
              // The month spans the dialog; a day's button fills its cell, so a gloved tap anywhere in it lands.
              '& .rdp-months, & .rdp-month, & .rdp-month_grid': { width: 'full', maxWidth: 'none' },
              '& .rdp-day': { height: '7.5rem', fontSize: '2em' },
              '& .rdp-day_button': { width: 'full', height: 'full', maxWidth: '7.5rem', marginInline: 'auto' },
              '@media (min-width: 1081px)': { '& .rdp-day': { height: '3.5rem', fontSize: '1.5em' } },
              '@media (max-height: 700px)': { '& .rdp-day': { height: '2.75rem', fontSize: '1.25em' } },
              '& .rdp-selected .rdp-day_button': {
                background: '{colors.blue.800}',
                color: 'white',
                fontWeight: 'bold',
                borderRadius: '9999px',
              },
            }}
          >
            <DayPicker
              mode="single"
              locale={dateLocale() as never}
              captionLayout="dropdown"
              fixedWeeks
              showOutsideDays
              startMonth={minDate}
              endMonth={maxDate ?? addYears(new Date(), YEARS_AHEAD)}
              disabled={[...(minDate ? [{ before: minDate }] : []), ...(maxDate ? [{ after: maxDate }] : [])]}
              selected={pickedDay ?? confirmedDay ?? parseDateValue(dateValue)}
              defaultMonth={pickedDay ?? confirmedDay ?? parseDateValue(dateValue)}
              formatters={{
                formatWeekdayName: (day) => format(day, 'EEE', { locale: dateLocale() }).slice(0, 3).toUpperCase(),
              }}
              onSelect={(day) => {
                if (!day) return;
                setPickedDay(day);
                setPendingChanged(true);
                if (fieldNameTime && timeValue) {
                  setPendingTime(wheelTimeOf(timeValue));
                  setWheelKey((key) => key + 1);
                }
              }}
            />
          </Box>
        )}
        {!noTimeInput && (
          <TimeWheel
            key={wheelKey}
            initialTime={pendingTime}
            onChange={(time) => {
              setPendingTime(time);
              setPendingChanged(true);
            }}
          />
        )}
      </AppDialog>
    </Box>
  );
}
