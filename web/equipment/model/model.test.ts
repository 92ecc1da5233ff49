import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import type { ValidationError } from 'yup';
import { format } from 'date-fns';
import type { BatchMaterial, EquipmentBatch } from '../api/types';
import { batchDetailsView, redoPath } from './details';
import { EquipmentBatchMapper, EquipmentFormMapper, expiryOf, sterilizationDateOf } from './mappers';
import { adjustEnd, initialPeriod, periodIntervalMinutes, roundUpToTenMinutes } from './period';
import { batchPeriodSchema, END_LATER_THAN_NOW } from './periodSchema';

const kit = (id: number, name: string) => ({ id, name });
const item = (id: number, name: string) => ({ id, name, itemType: { id: 1, name: 'Pinça' } });
const material = (id: number, entity: string): BatchMaterial => ({ id, entity, name: `M${id}` });

const batch: EquipmentBatch = {
  id: 7,
  batch: 42,
  startDate: '2026-05-31T13:00:00.000Z',
  createdAt: '2026-05-31T12:00:00.000Z',
  status: 'CLEANING',
  previousBatchId: 3,
  equipment: {
    id: 2,
    name: 'Autoclave 2',
    lastBatch: 41,
    createdAt: '2026-01-01',
    sterilizationType: { id: 1, name: 'Vapor' },
  },
  equipmentBatchKits: [
    { id: 1, sequence: 1, kit: kit(11, 'Kit A') },
    { id: 2, sequence: 2, kit: kit(12, 'Kit B') },
  ],
  equipmentBatchItems: [{ id: 3, sequence: 3, item: item(21, 'Item C') }],
};

describe('the batch creation input', () => {
  it.each([
    ['neither a redo nor a routine', [undefined, undefined], {}],
    ['a redo given as text', ['12', undefined], { previousBatchId: 12 }],
    ['a test routine', [undefined, 5], { testRoutineId: 5 }],
    ['both', [9, 5], { previousBatchId: 9, testRoutineId: 5 }],
  ] as const)('%s', (_, [previous, routine], extra) => {
    const input = EquipmentFormMapper.toBatchCreationInput(
      2,
      '42',
      [material(1, 'Kit'), material(2, 'Item'), material(3, 'Kit')],
      previous,
      routine,
    );
    expect(input).toEqual({ equipmentId: 2, batch: 42, kitIds: [1, 3], itemIds: [2], ...extra });
  });

  it.each([undefined, null, '', 'abc'])('refuses a batch without a number (%s)', (number) => {
    expect(() => EquipmentFormMapper.toBatchCreationInput(2, number, [material(1, 'Kit')])).toThrow(/Batch number/);
  });

  it('refuses a kit item rather than leave it out silently', () => {
    expect(() => EquipmentFormMapper.toBatchCreationInput(2, 42, [material(1, 'Kit'), material(5, 'KitItem')])).toThrow(
      /kit item/,
    );
  });
});

describe('the batch as read-list entries and labels', () => {
  it('lists the kits then the items, the items with the name of their type', () => {
    expect(EquipmentFormMapper.toBaseEntityList(batch)).toEqual([
      { id: 11, name: 'Kit A', entity: 'Kit' },
      { id: 12, name: 'Kit B', entity: 'Kit' },
      { id: 21, name: 'Item C', entity: 'Item', itemType: 'Pinça' },
    ]);
    expect(EquipmentFormMapper.toBaseEntityList(null)).toEqual([]);
  });

  it('gives one label per material, kits first, with the batch and equipment texts', () => {
    const rows = EquipmentFormMapper.toPrintFormat(batch, 'Ana');
    expect(rows.map((row) => [row.type, row.sequence, row.name])).toEqual([
      ['Kit', 1, 'Kit A'],
      ['Kit', 2, 'Kit B'],
      ['Item', 3, 'Item C'],
    ]);
    expect(rows[0]).toMatchObject({
      equipmentName: 'Autoclave 2',
      cycle: 42,
      sterilizationDate: batch.startDate,
      sterilizationType: 'Vapor',
      responsible: 'Ana',
    });
    expect(
      EquipmentFormMapper.toPrintFormat({ ...batch, equipmentBatchKits: null, equipmentBatchItems: [] }, 'Ana'),
    ).toEqual([]);
  });
});

describe('the label expiry', () => {
  it.each([
    ['2024-08-31', '28/02/2025'],
    ['2023-08-31', '29/02/2024'],
    ['2024-03-15', '15/09/2024'],
    ['2024-12-31', '30/06/2025'],
    ['2024-06-30', '30/12/2024'],
  ])('%s expires on %s', (start, expiry) => {
    expect(format(expiryOf(sterilizationDateOf(start)!), 'dd/MM/yyyy')).toBe(expiry);
  });

  it('reads a date-time with a zone in local time and a bare day as local midnight', () => {
    const instant = new Date(2024, 7, 31, 23, 30);
    expect(sterilizationDateOf(instant.toISOString())?.getTime()).toBe(instant.getTime());
    expect(sterilizationDateOf('2024-08-31')?.getTime()).toBe(new Date(2024, 7, 31).getTime());
    expect(sterilizationDateOf('')).toBeUndefined();
  });
});

describe('the period input', () => {
  it('sends the local times as instants in UTC with the batch own materials and nothing else', () => {
    const input = EquipmentBatchMapper.toApiFormat(
      { id: '7', startDate: '2026-05-31', startHour: '10:00', endDate: '2026-05-31', endHour: '10:30' },
      batch,
    );
    expect(input).toEqual({
      id: 7,
      startDate: new Date(2026, 4, 31, 10, 0).toISOString(),
      endDate: new Date(2026, 4, 31, 10, 30).toISOString(),
      kitIds: [11, 12],
      itemIds: [21],
    });
    expect(input.startDate).toMatch(/^\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}Z$/);
  });

  it('sends empty lists for a test routine', () => {
    const routine = { ...batch, equipmentBatchKits: [], equipmentBatchItems: undefined };
    const input = EquipmentBatchMapper.toApiFormat(
      { startDate: '2026-05-31', startHour: '10:00', endDate: '2026-05-31', endHour: '10:30' },
      routine,
    );
    expect([input.kitIds, input.itemIds]).toEqual([[], []]);
  });

  it.each([
    [{ startHour: '10:00', endDate: '2026-05-31', endHour: '10:30' }, 'Date string is required'],
    [
      { startDate: '2026-05-31', startHour: '25:00', endDate: '2026-05-31', endHour: '10:30' },
      'Invalid date or time: ',
    ],
  ])('fails with the date errors', (values, message) => {
    expect(() => EquipmentBatchMapper.toApiFormat(values, batch)).toThrow(message);
  });
});

describe('the closing input and the failure view', () => {
  it.each([
    ['no photos', undefined, []],
    ['photos that are no list', 'data:x', []],
    ['three photos', ['data:a', 'data:b', 'data:c'], [{ path: 'data:a' }, { path: 'data:b' }, { path: 'data:c' }]],
  ])('%s', (_, photos, sent) => {
    const input = EquipmentBatchMapper.updateStatusInput(7, false, {
      reason: 'Indicador reprovado',
      testType: { value: 1, label: 'Biológico' },
      testResult: { value: 2, label: 'Reprovado' },
      photos,
    });
    expect(input).toEqual({
      id: 7,
      isSuccess: false,
      reason: 'Indicador reprovado',
      testTypeId: 1,
      testResultId: 2,
      photos: sent,
    });
  });

  it('clears the batch number, dates and previous batch and marks the reason as a failure', () => {
    const view = EquipmentBatchMapper.createFailureFlowViewData(batch, 'Falhou');
    expect(view.equipment).toMatchObject({
      name: 'Autoclave 2',
      lastBatch: null,
      createdAt: null,
      isFailureReason: true,
    });
    expect(view.equipmentBatch).toMatchObject({
      batch: null,
      createdAt: null,
      status: 'FAILURE',
      reason: 'Falhou',
      previousBatchId: null,
    });
    expect(view.equipmentBatchKits).toBe(batch.equipmentBatchKits);
  });
});

describe('the period rules', () => {
  const at = (h: number, m: number, s = 0, ms = 0) => new Date(2026, 4, 31, h, m, s, ms);
  it.each([
    [at(10, 3, 20), at(10, 10)],
    [at(10, 10), at(10, 10)],
    [at(10, 10, 0, 1), at(10, 20)],
    [at(23, 55), new Date(2026, 5, 1, 0, 0)],
  ])('rounds %s up to %s', (now, rounded) => {
    expect(roundUpToTenMinutes(now).getTime()).toBe(rounded.getTime());
  });

  it.each([
    [{ scheduleMinIntervalMinutes: 45 }, 45],
    [{ scheduleMinIntervalMinutes: 0 }, 30],
    [{}, 30],
    [null, 30],
    [{ scheduleMinIntervalMinutes: '20' }, 20],
  ])('takes %j as an interval of %i minutes', (settings, minutes) => {
    expect(periodIntervalMinutes(settings)).toBe(minutes);
  });

  it('starts at the rounded time and ends one interval later, across midnight too', () => {
    expect(initialPeriod(at(23, 41), 30).fields).toEqual({
      startDate: '2026-05-31',
      startHour: '23:50',
      endDate: '2026-06-01',
      endHour: '00:20',
    });
    expect(initialPeriod(at(10, 0), 45).fields).toMatchObject({ endHour: '10:45' });
  });

  it.each([
    [
      'a later start pushes the end',
      { startHour: '12:00', endHour: '10:30' },
      { endDate: '2026-05-31', endHour: '12:30' },
    ],
    ['an earlier start keeps the end', { startHour: '08:00', endHour: '10:30' }, undefined],
    ['an end before the minimum goes back to it', { startHour: '10:00', endHour: '10:10' }, { endHour: '10:30' }],
    ['a missing end becomes the minimum', { startHour: '10:00', endHour: '' }, { endHour: '10:30' }],
  ])('%s', (_, hours, end) => {
    const result = adjustEnd({ startDate: '2026-05-31', endDate: '2026-05-31', ...hours }, 30);
    expect(result.kind).toBe('adjusted');
    if (result.kind !== 'adjusted') return;
    if (end) expect(result.end).toMatchObject(end);
    else expect(result.end).toBeUndefined();
  });

  it('stops without a start and reports a start that is no date', () => {
    expect(adjustEnd({ startDate: ' ', startHour: '10:00' }, 30)).toEqual({ kind: 'none' });
    expect(adjustEnd({ startDate: '2026-05-31', startHour: '99:99' }, 30).kind).toBe('startError');
  });

  describe('the end of the period the cycle ran', () => {
    beforeEach(() => {
      vi.useFakeTimers();
      vi.setSystemTime(at(14, 3, 20));
    });
    afterEach(() => vi.useRealTimers());

    it.each([
      ['an end a minute ahead', '2026-05-31', '14:04', false],
      ['an end tomorrow', '2026-06-01', '10:00', false],
      ['an end in the current minute', '2026-05-31', '14:03', true],
      ['an end before now', '2026-05-31', '12:55', true],
    ])('%s is accepted: %s', async (_, endDate, endHour, accepted) => {
      const period = { startDate: '2026-05-31', startHour: '09:00', endDate, endHour };
      const result = await batchPeriodSchema.validate(period).then(
        () => undefined,
        (error: ValidationError) => error,
      );
      if (accepted) expect(result).toBeUndefined();
      else
        expect(result).toMatchObject({
          path: 'endHour',
          type: END_LATER_THAN_NOW,
          message: 'O fim do ciclo não pode ser depois de agora. Escolha a hora em que o ciclo terminou.',
        });
    });
  });
});

describe('the details view of a batch', () => {
  it.each([
    [{ status: 'FAILURE', isRetried: false, isCycleFinished: true }, 'failed'],
    [{ status: 'FAILURE', isRetried: true, isCycleFinished: true }, 'closed'],
    [{ status: 'SUCCESS', isSuccess: true, isCycleFinished: true }, 'closed'],
    [{ status: 'PENDING', isCycleFinished: true }, 'cleaningCheck'],
    [{ status: 'CLEANING', isCycleFinished: false }, 'running'],
    [{ status: 'CLEANING' }, 'running'],
  ] as const)('%j shows %s', (record, view) => {
    expect(batchDetailsView(record)).toBe(view);
  });

  it.each([
    [{ id: 4, testRoutine: { id: 1, name: 'Bowie-Dick' } }, '/equipment/link-test-routine/4/1'],
    [{ id: 2, testRoutine: null }, '/equipment/link/2'],
  ])('redoes %j through %s', (record, path) => {
    expect(redoPath(record)).toBe(path);
  });
});
