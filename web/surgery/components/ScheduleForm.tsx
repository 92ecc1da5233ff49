// The schedule step of surgery creation and edition, with its lead picker, team input and birth date picker.
import { format } from 'date-fns';
import { useEffect, useState, type ReactNode } from 'react';
import { DayPicker } from 'react-day-picker';
import { LuCalendar, LuChevronDown, LuChevronUp, LuClock, LuPlus, LuX } from 'react-icons/lu';
import {
  AutocompleteField,
  DateTimePicker,
  DoctorNamesDocument,
  FieldErrorText,
  FieldLabel,
  LookupSelect,
  MedicalSpecialtiesDocument,
  parseDateValue,
  TextAreaField,
  TextField,
  useFormContext,
  useStepperContext,
} from '@web/controls';
import {
  DateFormat,
  dateLocale,
  formatDatePart,
  formatHourMinute,
  isDavroClient,
  isVestraClient,
  parseHourMinute,
  selectTypePlaceholder,
  T,
  useSessionContext,
} from '@web/foundation';
import { Badge, Box, Button, Flex, IconButton, Input, SimpleGrid, Stack, Text } from '@web/foundation/ui';
import { AppDialog, PageHeading } from '@web/frame';
import { DepartmentsDocument, LocationsDocument, SurgeryTypesDocument } from '../api/lookups';
import { adjustSchedule, initialSchedule, minIntervalMinutes, type ScheduleFields } from '../model/schedule';
import { clientSurgeryLabels, type SurgeryFormValues } from '../model/surgeryForm';

/**
 * Next is enabled exactly while the form is valid. The validity is worked out without marking the
 * fields: a field turns red once it was changed, not as the form opens.
 */
export function FormStepGrid({ children }: { children: ReactNode }) {
  const { form } = useFormContext();
  const { setIsNextButtonDisabled } = useStepperContext();
  const isValid = form.formState.isValid;
  useEffect(() => setIsNextButtonDisabled(!isValid), [isValid, setIsNextButtonDisabled]);
  return (
    <SimpleGrid columns={{ base: 1, xl: 2 }} gap="6" p="6" w="full" data-form-step-grid>
      {children}
    </SimpleGrid>
  );
}

export function SurgeryTypeSelect({ isVisible }: { isVisible: boolean }) {
  if (!isVisible) return null;
  const labels = clientSurgeryLabels();
  return (
    <LookupSelect
      query={SurgeryTypesDocument}
      name="surgeryType"
      label={labels.surgeryType.label}
      placeholder={labels.surgeryType.placeholder}
    />
  );
}

/** The lead runs from 01:00 to 23:30: hours stop at the ends, half hours wrap. */
export function stepLead(time: { hours: number; minutes: number }, part: 'hours' | 'minutes', step: 1 | -1) {
  if (part === 'hours') return { ...time, hours: Math.min(23, Math.max(1, time.hours + step)) };
  return { ...time, minutes: (time.minutes + step * 30 + 60) % 60 };
}

export function NotifyTimeStepper({
  initialTime,
  setTempTime,
}: {
  initialTime: { hours: number; minutes: number };
  setTempTime: (time: { hours: number; minutes: number }) => void;
}) {
  const [time, setTime] = useState(initialTime);
  const press = (part: 'hours' | 'minutes', step: 1 | -1) => {
    const next = stepLead(time, part, step);
    setTime(next);
    setTempTime(next);
  };
  return (
    <Flex justify="center" gap="16" data-notify-stepper>
      {(['hours', 'minutes'] as const).map((part) => (
        <Flex key={part} direction="column" align="center" gap="2" data-lead-part={part}>
          <IconButton aria-label={`${part} up`} variant="ghost" size="2xl" onClick={() => press(part, 1)}>
            <LuChevronUp />
          </IconButton>
          <Text fontSize="6xl" fontWeight="bold">
            {String(time[part]).padStart(2, '0')}
          </Text>
          <IconButton aria-label={`${part} down`} variant="ghost" size="2xl" onClick={() => press(part, -1)}>
            <LuChevronDown />
          </IconButton>
        </Flex>
      ))}
    </Flex>
  );
}

export function NotifyTimePicker({
  name,
  required = true,
  label,
  placeholder = T('surgery:selectTimeToNotify'),
  onConfirm,
}: {
  name: string;
  required?: boolean;
  label: string;
  placeholder?: string;
  onConfirm?: () => void;
}) {
  const { form } = useFormContext();
  const value = form.watch(name) as string | undefined;
  const error = form.formState.errors[name];
  const [open, setOpen] = useState(false);
  const start = parseHourMinute(value, 1);
  const [temp, setTemp] = useState(start);
  const openDialog = () => {
    setTemp(start);
    setOpen(true);
  };
  return (
    <Box w="full" gridColumn={{ xl: 'span 2' }} data-field={name}>
      <FieldLabel label={label} required={required} />
      <Flex mt="2" borderWidth="1px" borderColor="gray.400" rounded="lg" overflow="hidden">
        <Input
          readOnly
          value={value ?? ''}
          placeholder={placeholder}
          border="none"
          h="16"
          fontSize="2xl"
          onClick={openDialog}
        />
        <IconButton
          aria-label="Choose lead"
          h="16"
          w="16"
          rounded="none"
          bg="blue.700"
          color="white"
          onClick={openDialog}
        >
          <LuClock />
        </IconButton>
      </Flex>
      {error && <FieldErrorText error={error as { message?: string }} />}
      <AppDialog
        open={open}
        onClose={() => setOpen(false)}
        confirmButtonLabel="save"
        onConfirm={() => {
          form.setValue(name, formatHourMinute(temp.hours, temp.minutes), { shouldValidate: true, shouldDirty: true });
          onConfirm?.();
          setOpen(false);
        }}
      >
        <PageHeading icon={LuClock} title={T('surgery:notification')}>
          {T('surgery:timeForNotificationBeforeSurgery')}
        </PageHeading>
        {open && <NotifyTimeStepper initialTime={start} setTempTime={setTemp} />}
      </AppDialog>
    </Box>
  );
}

export function MedicalTeamInput({
  name,
  label,
  placeholder,
  required,
  disabled,
}: {
  name: string;
  label: string;
  placeholder?: string;
  required?: boolean;
  disabled?: boolean;
}) {
  const { form } = useFormContext();
  const members = (form.watch(name) as string[] | null | undefined) ?? [];
  const [entry, setEntry] = useState('');
  const error = form.formState.errors[name];
  const write = (list: string[]) => form.setValue(name, list, { shouldValidate: true, shouldDirty: true });
  const add = () => {
    const member = entry.trim();
    if (!member) return;
    if (!members.includes(member)) write([...members, member]);
    setEntry('');
  };
  return (
    <Stack w="full" gridColumn={{ xl: 'span 2' }} gap="2" data-field={name}>
      <FieldLabel label={label} required={required} />
      <Flex gap="2">
        <Input
          value={entry}
          disabled={disabled}
          placeholder={placeholder}
          textTransform="uppercase"
          h="16"
          fontSize="2xl"
          onChange={(event) => setEntry(event.target.value)}
          data-team-entry
        />
        <IconButton
          aria-label={T('action:addMember')}
          h="16"
          w="16"
          disabled={disabled || entry.trim() === ''}
          onClick={add}
        >
          <LuPlus />
        </IconButton>
      </Flex>
      <Flex gap="2" wrap="wrap">
        {members.map((member) => (
          <Badge
            key={member}
            size="lg"
            textTransform="uppercase"
            gap="1"
            ps="3"
            pe="0"
            fontSize="md"
            data-team-tag={member}
          >
            {member}
            {/* A target for a gloved finger. */}
            <Button
              size="xs"
              variant="plain"
              minW="11"
              h="11"
              aria-label={T('action:removeMember')}
              onClick={() => write(members.filter((m) => m !== member))}
            >
              <LuX />
            </Button>
          </Badge>
        ))}
      </Flex>
      {error && <FieldErrorText error={error as { message?: string }} />}
    </Stack>
  );
}

export function BirthDatePicker({
  name,
  label,
  placeholder,
  minDate,
  maxDate,
  onConfirm,
  disabled,
}: {
  name: string;
  label: string;
  placeholder?: string;
  minDate?: Date;
  maxDate?: Date;
  onConfirm?: () => void;
  disabled?: boolean;
}) {
  const { form } = useFormContext();
  const value = form.watch(name) as string | undefined;
  const [open, setOpen] = useState(false);
  const [picked, setPicked] = useState<Date>();
  const current = parseDateValue(value);
  const last = maxDate ?? new Date();
  const openDialog = () => !disabled && (setPicked(current), setOpen(true));
  return (
    <Box w="full" data-field={name}>
      <FieldLabel label={label} required />
      <Flex mt="2" borderWidth="1px" borderColor="gray.400" rounded="lg" overflow="hidden">
        <Input
          readOnly
          value={formatDatePart(value)}
          placeholder={placeholder?.toUpperCase()}
          border="none"
          h="16"
          fontSize="2xl"
          onClick={openDialog}
        />
        <IconButton
          aria-label="Choose birth date"
          h="16"
          w="16"
          rounded="none"
          bg="blue.700"
          color="white"
          onClick={openDialog}
        >
          <LuCalendar />
        </IconButton>
      </Flex>
      <AppDialog
        open={open}
        onClose={() => setOpen(false)}
        confirmButtonLabel="save"
        onConfirm={() => {
          if (picked) {
            form.setValue(name, format(picked, DateFormat.ISO_DATE), { shouldValidate: true, shouldDirty: true });
            onConfirm?.();
          }
          setOpen(false);
        }}
      >
        <PageHeading icon={LuCalendar} title={T('placeholder:selectBirthDate')} />
        <DayPicker
          mode="single"
          captionLayout="dropdown"
          locale={dateLocale() as never}
          startMonth={minDate ?? new Date(1900, 0, 1)}
          endMonth={last}
          disabled={[...(minDate ? [{ before: minDate }] : []), { after: last }]}
          selected={picked}
          defaultMonth={current ?? last}
          formatters={{
            formatWeekdayName: (day) => format(day, 'EEE', { locale: dateLocale() }).slice(0, 3).toUpperCase(),
          }}
          onSelect={(day) => day && setPicked(day)}
        />
      </AppDialog>
    </Box>
  );
}

export function PatientFields() {
  if (!isVestraClient()) return null;
  return (
    <>
      <TextField name="patientName" label="patientName" placeholder={T('label:patientName')} maxLenght={50} />
      <BirthDatePicker name="patientBirthDate" label="birthDate" placeholder={T('placeholder:selectBirthDate')} />
      <TextField name="patientMotherName" label="motherName" placeholder={T('label:motherName')} maxLenght={30} />
    </>
  );
}

const timeDisplay = (value: unknown) => (typeof value === 'string' ? value : '');

export function SurgeryScheduleForm() {
  const { form } = useFormContext<SurgeryFormValues>();
  const { quarnConfig } = useSessionContext();
  const minutes = minIntervalMinutes(quarnConfig);
  const [minEnd, setMinEnd] = useState<Date>();
  const labels = clientSurgeryLabels();
  const vestra = isVestraClient();
  const davro = isDavroClient();
  const center = form.watch('surgeryCenter');

  useEffect(() => {
    const values = form.getValues();
    if (values.startDate && values.startHour) {
      setMinEnd(
        adjustSchedule({ startDate: values.startDate, startHour: values.startHour }, new Date(0), minutes).minEnd,
      );
      return;
    }
    const proposal = initialSchedule(new Date(), minutes);
    for (const [key, value] of Object.entries(proposal.values))
      form.setValue(key as keyof ScheduleFields, value, { shouldValidate: true });
    setMinEnd(proposal.minEnd);
    // Only when the step first shows.
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, []);

  const adjust = () => {
    const { changes, minEnd: earliest } = adjustSchedule(form.getValues(), new Date(), minutes);
    for (const [key, value] of Object.entries(changes))
      form.setValue(key as keyof ScheduleFields, value, { shouldValidate: true });
    if (earliest) setMinEnd(earliest);
  };

  const today = new Date();
  today.setHours(0, 0, 0, 0);
  const endDay = minEnd ? new Date(minEnd.getFullYear(), minEnd.getMonth(), minEnd.getDate()) : today;

  return (
    <FormStepGrid>
      <SurgeryTypeSelect isVisible={davro} />
      <TextField
        name="name"
        label={labels.name.label}
        placeholder={labels.name.placeholder}
        maxLenght={labels.name.label === 'procedureName' ? 50 : 30}
      />
      <PatientFields />
      <Flex gap="4" align="end">
        <DateTimePicker
          name="startDate"
          fieldNameTime="startHour"
          label="initDate"
          minDate={today}
          onConfirm={adjust}
        />
        <ReadOnlyTime label="initHour" value={timeDisplay(form.watch('startHour'))} />
      </Flex>
      <Flex gap="4" align="end">
        <DateTimePicker name="endDate" fieldNameTime="endHour" label="endDate" minDate={endDay} onConfirm={adjust} />
        <ReadOnlyTime label="endHour" value={timeDisplay(form.watch('endHour'))} />
      </Flex>
      <NotifyTimePicker name="notifyAt" label="notifyHoursBeforeSurgery" required={!vestra} />
      <LookupSelect
        query={MedicalSpecialtiesDocument}
        name="medicalSpecialty"
        label="medicalSpecialty"
        placeholder={selectTypePlaceholder('label:one:fem', 'label:medicalSpecialty')}
        required={!vestra}
      />
      <SurgeryTypeSelect isVisible={!davro} />
      <AutocompleteField
        query={DoctorNamesDocument}
        name="mainDoctor"
        label="mainDoctor"
        placeholder={T('placeholder:insertName', { entity: T('label:mainDoctor').toLowerCase() })}
        shouldFocusError={false}
      />
      <MedicalTeamInput
        name="medicalTeam"
        label="medicalTeam"
        placeholder={T('common:addMember').toUpperCase()}
        required={!vestra}
      />
      <LookupSelect
        query={DepartmentsDocument}
        name="surgeryCenter"
        label="surgeryCenter"
        placeholder={selectTypePlaceholder('label:article:masc', 'label:surgeryCenter')}
        params={{ where: { locations: { some: { profile: { isSurgeryRoom: true } } } } }}
      />
      <LookupSelect
        query={LocationsDocument}
        name="surgeryRoom"
        label="surgeryRoom"
        placeholder={selectTypePlaceholder('label:article:fem', 'label:room')}
        params={{ where: { department: { id: center?.value }, profile: { isSurgeryRoom: true } } }}
        disabled={!center}
      />
      <Box gridColumn={{ xl: 'span 2' }}>
        <TextAreaField
          name={labels.description.key}
          label={labels.description.label}
          placeholder={labels.description.placeholder}
          maxLength={200}
          required={false}
        />
      </Box>
    </FormStepGrid>
  );
}

function ReadOnlyTime({ label, value }: { label: string; value: string }) {
  return (
    <Box minW="8rem" data-time-display={label}>
      <FieldLabel label={label} />
      <Input readOnly value={value} h="16" mt="2" fontSize="2xl" tabIndex={-1} />
    </Box>
  );
}
