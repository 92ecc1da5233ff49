// The surgery model under a test clock: status and minutes, the day filter, the conversions,
// the start rounding and the schedule adjustment.
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import type { SurgeryRecord, UnitSurgeryRecord } from '../api/types';
import { surgeriesByDate, entriesByUsage, SurgeryDayFilter, MaterialUsageFilter } from './filters';
import { adjustSchedule, initialSchedule, minIntervalMinutes, roundUpToTenMinutes } from './schedule';
import { SurgeryStatus } from './status';
import { SurgeryModel } from './SurgeryModel';
import { surgeryFormSchema, type SurgeryFormValues } from './surgeryForm';
import { UnitSurgeryModel } from './UnitSurgeryModel';

const at = (text: string) => new Date(text);
const surgery = (fields: Partial<SurgeryRecord> = {}): SurgeryRecord => ({
  id: 7,
  name: 'Apendicectomia',
  startDate: '2026-12-15T10:00:00',
  endDate: '2026-12-15T12:00:00',
  ...fields,
});

afterEach(() => vi.useRealTimers());

describe('status and minutes of a surgery', () => {
  const now = '2026-12-15T10:00:00';
  it.each([
    [
      '61 minutes before the start',
      '2026-12-15T08:59:00',
      {},
      SurgeryStatus.PENDING,
      61,
      'green',
      'Faltam 1 hora 1 minuto',
    ],
    [
      '60 min 59 s before the start',
      '2026-12-15T08:59:01',
      {},
      SurgeryStatus.GETTING_STARTED,
      60,
      'yellow',
      'Faltam 1 hora',
    ],
    ['at the start instant', now, {}, SurgeryStatus.PENDING_LATE, 0, 'red', 'Atraso de 0 minutos'],
    [
      '25 minutes after an unstarted start',
      '2026-12-15T10:25:30',
      {},
      SurgeryStatus.PENDING_LATE,
      25,
      'red',
      'Atraso de 25 minutos',
    ],
    [
      'started on time',
      '2026-12-15T11:00:00',
      { startedAt: now },
      SurgeryStatus.IN_PROGRESS,
      60,
      'blue',
      '1 hora para conclusão',
    ],
    [
      'started 1 ms late',
      '2026-12-15T11:00:00',
      { startedAt: '2026-12-15T10:00:00.001' },
      SurgeryStatus.IN_PROGRESS_LATE,
      0,
      'red',
      'Iniciada com atraso de 0 minutos',
    ],
    [
      'started 15 min late',
      '2026-12-15T11:00:00',
      { startedAt: '2026-12-15T10:15:00' },
      SurgeryStatus.IN_PROGRESS_LATE,
      15,
      'red',
      'Iniciada com atraso de 15 minutos',
    ],
    [
      '30 minutes past the planned end',
      '2026-12-15T12:30:00',
      { startedAt: now },
      SurgeryStatus.IN_PROGRESS,
      -30,
      'blue',
      '-30 minutos para conclusão',
    ],
    [
      'ended at the planned end',
      '2026-12-15T13:00:00',
      { startedAt: now, endedAt: '2026-12-15T12:00:00' },
      SurgeryStatus.FINISHED,
      0,
      'purple',
      'Concluída sem atraso',
    ],
    [
      'ended two days and 5 minutes late',
      '2026-12-18T13:00:00',
      { startedAt: now, endedAt: '2026-12-17T12:05:00' },
      SurgeryStatus.FINISHED_LATE,
      2885,
      'red',
      'Concluída com atraso de 2 dias 5 minutos',
    ],
  ])('%s', (_, clock, fields, status, minutes, color, message) => {
    vi.useFakeTimers({ now: at(clock) });
    const model = new SurgeryModel(surgery(fields));
    expect(model.getSurgeryStatus()).toBe(status);
    expect(model.getMinutesDiff()).toBe(minutes);
    expect(model.getSurgeryStatusDetails()).toEqual({ status, color, minutesDiff: minutes, message });
  });
});

describe('the day filter', () => {
  const list = [
    surgery({ id: 1, startDate: '2026-12-15T00:00:00' }),
    surgery({ id: 2, startDate: '2026-12-15T23:30:00' }),
    surgery({ id: 3, startDate: '2026-12-16T00:10:00' }),
    surgery({ id: 4, startDate: '2026-12-16T23:59:59' }),
    surgery({ id: 5, startDate: '2026-12-17T00:00:00' }),
  ];
  it.each([
    [SurgeryDayFilter.TODAY, [1, 2]],
    [SurgeryDayFilter.NEXT_DAY, [3, 4]],
    [SurgeryDayFilter.ALL, [1, 2, 3, 4, 5]],
    ['anything else', [1, 2, 3, 4, 5]],
  ])('%s keeps the surgeries of its local day, in list order', (filter, ids) => {
    const now = at('2026-12-15T23:50:00');
    expect(surgeriesByDate(list, filter, now).map((entry) => entry.id)).toEqual(ids);
  });

  it('gives an empty list for no list', () => {
    expect(SurgeryModel.getSurgeriesByDate({ surgeries: undefined, filter: 'today' })).toEqual([]);
  });

  describe('across a daylight-saving change', () => {
    const zone = process.env.TZ;
    beforeEach(() => {
      process.env.TZ = 'America/New_York';
    });
    afterEach(() => {
      process.env.TZ = zone;
    });
    // 8 March 2026 has 23 hours in New York: clocks jump from 02:00 to 03:00.
    it.each([
      ['the short day', '2026-03-08T00:30:00-05:00', SurgeryDayFilter.TODAY, ['2026-03-08T23:30:00-04:00']],
      [
        'the day after the short day',
        '2026-03-08T23:45:00-04:00',
        SurgeryDayFilter.NEXT_DAY,
        ['2026-03-09T00:10:00-04:00', '2026-03-09T23:30:00-04:00'],
      ],
      ['the long day', '2026-11-01T00:30:00-04:00', SurgeryDayFilter.TODAY, ['2026-11-01T23:30:00-05:00']],
    ])('%s', (_, clock, filter, kept) => {
      const starts = [
        '2026-03-07T23:30:00-05:00',
        '2026-03-08T23:30:00-04:00',
        '2026-03-09T00:10:00-04:00',
        '2026-03-09T23:30:00-04:00',
        '2026-10-31T23:30:00-04:00',
        '2026-11-01T23:30:00-05:00',
        '2026-11-02T00:10:00-05:00',
      ].map((startDate, index) => surgery({ id: index, startDate }));
      expect(surgeriesByDate(starts, filter, new Date(clock)).map((entry) => entry.startDate)).toEqual(kept);
    });
  });
});

describe('the usage filter', () => {
  const entry = (id: number, code: string) => ({ id, surgeryId: 1, status: { id, code } });
  const history = [entry(1, 'IN_USE'), entry(2, 'STOCK_RETURN'), entry(3, 'PURGE')];
  it.each([
    [MaterialUsageFilter.USED, [1]],
    [MaterialUsageFilter.UNUSED, [2]],
    [MaterialUsageFilter.ALL, [1, 2, 3]],
  ])('%s', (filter, ids) => {
    expect(entriesByUsage(history, filter).map((found) => found.id)).toEqual(ids);
  });
  it('gives an empty list for no list', () => expect(entriesByUsage(null, 'USED')).toEqual([]));
});

const formValues = (fields: Partial<SurgeryFormValues> = {}): SurgeryFormValues => ({
  name: 'Apendicectomia',
  startDate: '2026-12-20',
  startHour: '10:00',
  endDate: '2026-12-20',
  endHour: '12:00',
  notifyAt: '01:30',
  surgeryType: { value: 1, label: 'Eletiva' },
  medicalSpecialty: { value: 2, label: 'Ortopedia' },
  mainDoctor: 'Dr. Pedro Alves',
  description: 'Joelho direito',
  medicalTeam: ['Ana'],
  surgeryCenter: { value: 5, label: 'Centro Cirúrgico' },
  surgeryRoom: { value: 12, label: 'Sala 01' },
  kits: [{ id: 4 }, { id: 5 }],
  items: [{ id: 101 }],
  ...fields,
});

describe('the mutation input of the form', () => {
  it('sends the instants in UTC, the reminder before the start and the ids of the choices', () => {
    const input = SurgeryModel.toApiFormat(formValues(), false);
    expect(input).toEqual({
      name: 'Apendicectomia',
      mainDoctor: 'Dr. Pedro Alves',
      description: 'Joelho direito',
      startDate: new Date('2026-12-20T10:00:00').toISOString(),
      endDate: new Date('2026-12-20T12:00:00').toISOString(),
      notifyAt: new Date('2026-12-20T08:30:00').toISOString(),
      locationId: 12,
      surgeryTypeId: 1,
      medicalSpecialtyId: 2,
      medicalTeam: ['Ana'],
      kitIds: [4, 5],
      itemIds: [101],
    });
  });

  it('for VESTRA sends the patient and observation, and an empty lead reminds at the start', () => {
    const input = SurgeryModel.toApiFormat(
      formValues({
        notifyAt: '',
        medicalSpecialty: null,
        medicalTeam: null,
        observation: 'Alergia',
        patientName: 'João',
        patientBirthDate: '1980-02-03',
        patientMotherName: 'Maria',
      }),
      true,
    );
    expect(input).toMatchObject({
      notifyAt: input.startDate,
      medicalSpecialtyId: null,
      medicalTeam: [],
      observation: 'Alergia',
      patientName: 'João',
      patientBirthDate: '1980-02-03',
      patientMotherName: 'Maria',
    });
    expect(input).not.toHaveProperty('description');
  });

  it.each([
    ['no start date', { startDate: '' }, 'Date string is required'],
    ['an unreadable end', { endHour: '25:99' }, 'Invalid date or time: 2026-12-20 25:99'],
    ['an unreadable lead', { notifyAt: 'xx:yy' }, undefined],
  ])('fails before sending on %s', (_, fields, message) => {
    const build = () => SurgeryModel.toApiFormat(formValues(fields as Partial<SurgeryFormValues>), false);
    if (message) expect(build).toThrow(message);
    else expect(build().notifyAt).toBe(build().startDate);
  });
});

describe('form values of a record', () => {
  it('reads the local day and time, the lead as HH:mm and the choices as options', () => {
    const record = surgery({
      startDate: new Date('2026-12-20T10:00:00').toISOString(),
      endDate: new Date('2026-12-21T01:15:00').toISOString(),
      notifyAt: new Date('2026-12-20T08:30:00').toISOString(),
      mainDoctor: 'Dr. Pedro Alves',
      description: 'Joelho',
      surgeryType: { id: 1, name: 'Eletiva', color: '#2b6cb0' },
      location: { id: 12, name: 'Sala 01', code: 'SURGERY_ROOM', department: { id: 5, name: 'Centro' } },
      isReadyForCenter: true,
    });
    const values = SurgeryModel.toFormFormat(record, false);
    expect(values).toMatchObject({
      id: 7,
      startDate: '2026-12-20',
      startHour: '10:00',
      endDate: '2026-12-21',
      endHour: '01:15',
      notifyAt: '01:30',
      surgeryType: { value: 1, label: 'Eletiva' },
      medicalSpecialty: null,
      surgeryCenter: { value: 5, label: 'Centro' },
      surgeryRoom: { value: 12, label: 'Sala 01' },
      kits: [],
      items: [],
      medicalTeam: [],
      description: 'Joelho',
    });
    expect(values).not.toHaveProperty('isReadyForCenter');
  });

  const leftEmpty = {
    mainDoctor: null,
    description: null,
    observation: null,
    patientName: null,
    patientMotherName: null,
    patientBirthDate: null,
  };
  it.each([
    ['another client', false, { mainDoctor: '', description: '' }, ['observation', 'patientName', 'patientMotherName']],
    [
      'VESTRA',
      true,
      {
        mainDoctor: '',
        description: '',
        observation: '',
        patientName: '',
        patientMotherName: '',
        patientBirthDate: '',
      },
      [],
    ],
  ])('for %s, texts the server left empty are empty fields', (_, vestra, texts, absent) => {
    const values = SurgeryModel.toFormFormat(surgery(leftEmpty), vestra);
    expect(values).toMatchObject(texts);
    for (const key of absent) expect(values).not.toHaveProperty(key);
  });

  it('reads back what it sends', () => {
    const sent = SurgeryModel.toApiFormat(formValues(), false);
    const back = SurgeryModel.toFormFormat(
      surgery({ startDate: sent.startDate, endDate: sent.endDate, notifyAt: sent.notifyAt }),
      false,
    );
    expect(back).toMatchObject({ startDate: '2026-12-20', startHour: '10:00', endHour: '12:00', notifyAt: '01:30' });
  });
});

describe('the calendar events', () => {
  it('of a surgery carry its options and UTC texts', () => {
    const event = new SurgeryModel(
      surgery({ location: { id: 12, name: 'Sala 01', department: null }, medicalSpecialty: null }),
    ).toEventFormat();
    expect(event).toMatchObject({ id: 7, title: 'Apendicectomia', start: at('2026-12-15T10:00:00') });
    expect(event.resource).toMatchObject({
      cancellationReason: '',
      notifyAt: '',
      startedAt: null,
      surgeryRoom: { value: 12, label: 'Sala 01' },
      surgeryCenter: { value: 0, label: 'Sem nome' },
      medicalSpecialty: { value: 0 },
      startDate: at('2026-12-15T10:00:00').toISOString(),
    });
  });

  const unit: UnitSurgeryRecord = {
    id: 3,
    observation: '',
    shippingDate: '2026-12-22T00:00:00.000Z',
    createdAt: '2026-12-15T09:15:00',
    location: { id: 40, name: 'Unidade Norte' },
  };
  it('of a unit surgery last two hours from its recording, titled by the unit without an observation', () => {
    const event = new UnitSurgeryModel(unit).toEventFormat();
    expect(event).toMatchObject({
      title: 'Unidade Norte',
      start: at('2026-12-15T09:15:00'),
      end: at('2026-12-15T11:15:00'),
    });
    expect(event.resource).toMatchObject({
      isUnitSurgery: true,
      surgeryType: { id: 0, name: 'Cirurgia de Unidade', color: '#4A90E2' },
      surgeryRoom: { value: 0, label: 'N/A' },
    });
  });
  it('shows a stored midnight UTC shipping date three hours later', () => {
    expect(UnitSurgeryModel.toFormFormat(unit).shippingDate).toEqual(new Date('2026-12-22T03:00:00.000Z'));
  });
  it('sends the unit and material ids', () => {
    expect(
      UnitSurgeryModel.toApiFormat({
        location: { value: 40, label: 'Unidade Norte' },
        shippingDate: '2026-12-22',
        observation: null,
      }),
    ).toEqual({ observation: null, shippingDate: '2026-12-22', locationId: 40, kitIds: [], itemIds: [] });
  });
});

describe('start rounding', () => {
  it.each([
    ['2026-12-15T10:20:00.000', '2026-12-15T10:20:00.000'],
    ['2026-12-15T10:20:00.001', '2026-12-15T10:30:00.000'],
    ['2026-12-15T10:55:30.000', '2026-12-15T11:00:00.000'],
    ['2026-12-15T23:59:00.000', '2026-12-16T00:00:00.000'],
  ])('%s becomes %s', (from, to) => expect(roundUpToTenMinutes(at(from))).toEqual(at(to)));
});

describe('the proposed schedule', () => {
  it.each([
    [undefined, '10:30', '11:00'],
    [0, '10:30', '11:00'],
    [45, '10:30', '11:15'],
    ['45', '10:30', '11:15'],
  ])('with a minimum of %s the start is the next round time and the end follows', (minimum, start, end) => {
    const { values } = initialSchedule(
      at('2026-12-15T10:20:00.001'),
      minIntervalMinutes({ scheduleMinIntervalMinutes: minimum }),
    );
    expect(values).toEqual({
      startDate: '2026-12-15',
      startHour: start,
      endDate: '2026-12-15',
      endHour: end,
      notifyAt: '01:00',
    });
  });
});

describe('the schedule adjustment', () => {
  const now = at('2026-12-15T10:20:00.001');
  it.each([
    [
      'a start in the past moves to now rounded and pushes the end',
      { startDate: '2026-12-15', startHour: '09:00', endDate: '2026-12-15', endHour: '10:00' },
      { startDate: '2026-12-15', startHour: '10:30', endDate: '2026-12-15', endHour: '11:00' },
    ],
    [
      'an end before the minimum moves back to it',
      { startDate: '2026-12-16', startHour: '08:00', endDate: '2026-12-16', endHour: '08:10' },
      { endDate: '2026-12-16', endHour: '08:30' },
    ],
    [
      'an end far after the start is kept',
      { startDate: '2026-12-16', startHour: '08:00', endDate: '2026-12-18', endHour: '08:00' },
      {},
    ],
    [
      'a missing end is filled',
      { startDate: '2026-12-16', startHour: '23:50' },
      { endDate: '2026-12-17', endHour: '00:20' },
    ],
    ['no start leaves everything', { startDate: '', startHour: '08:00' }, {}],
  ])('%s', (_, fields, changes) => {
    expect(adjustSchedule(fields, now, 30).changes).toEqual(changes);
  });

  it('reports an unreadable start and changes nothing', () => {
    const logged = vi.spyOn(console, 'error').mockImplementation(() => undefined);
    expect(adjustSchedule({ startDate: '2026-12-16', startHour: '99:99' }, now, 30)).toEqual({ changes: {} });
    expect(logged).toHaveBeenCalledWith('Error processing start date:', expect.any(Error));
  });

  it('gives the end picker the minimum end', () => {
    expect(adjustSchedule({ startDate: '2026-12-16', startHour: '23:50' }, now, 30).minEnd).toEqual(
      at('2026-12-17T00:20:00'),
    );
  });
});

describe('the form rules by client', () => {
  const valid = formValues();
  it.each([
    [
      'the default client needs a lead, a specialty, a team and a description',
      undefined,
      { notifyAt: '', medicalSpecialty: null, medicalTeam: [], description: '' },
      ['notifyAt', 'medicalSpecialty', 'medicalTeam', 'description'],
    ],
    [
      'VESTRA goes without them but needs the patient',
      'VESTRA',
      { notifyAt: '', medicalSpecialty: null, medicalTeam: null, description: '' },
      ['patientName', 'patientBirthDate', 'patientMotherName'],
    ],
    [
      'an hour outside 00:00-23:59 is refused',
      undefined,
      { startHour: '24:00', endHour: '9:00' },
      ['startHour', 'endHour'],
    ],
    ['a lead that is not a text is refused', undefined, { notifyAt: 90 as unknown as string }, ['notifyAt']],
  ])('%s', async (_, client, fields, failing) => {
    const schema = surgeryFormSchema(client);
    const result = await schema.validate({ ...valid, ...fields }, { abortEarly: false }).then(
      () => [],
      (error: { inner: { path: string }[] }) => [...new Set(error.inner.map((inner) => inner.path.split('.')[0]))],
    );
    expect(result.sort()).toEqual([...failing].sort());
  });
});
