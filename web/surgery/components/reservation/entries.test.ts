// Which materials the reservation shows and in what order, the toggle and the hint; the lead stepper.
import { describe, expect, it } from 'vitest';
import { stepLead } from '../ScheduleForm';
import { MaterialTypeFilter, reservationEntries, selectionHint, toggled, type ReservationLists } from './entries';

const kits = (...ids: number[]) => ids.map((id) => ({ id, name: `Kit ${id}` }));
const items = (...ids: number[]) => ids.map((id) => ({ id, name: `Item ${id}` }));
const lists = (fields: Partial<ReservationLists> = {}): ReservationLists => ({
  selectedKits: kits(9),
  selectedItems: items(50),
  availableKits: kits(1, 9, 2),
  availableItems: items(50, 51),
  type: MaterialTypeFilter.ALL,
  hasMedicalSpecialtyFilter: false,
  skip: 0,
  take: 12,
  ...fields,
});
const shown = (fields: Partial<ReservationLists>) =>
  reservationEntries(lists(fields)).entries.map(
    (entry) => `${entry.type}${entry.data.id}${entry.isSelected ? '*' : ''}`,
  );

describe('the reservation entries', () => {
  it.each([
    ['all: chosen first, then free kits and items, each once', {}, ['Kit9*', 'Item50*', 'Kit1', 'Kit2', 'Item51']],
    [
      'items only: the chosen kits still head the list',
      { type: MaterialTypeFilter.ITEM },
      ['Kit9*', 'Item50*', 'Item51'],
    ],
    ['kits only', { type: MaterialTypeFilter.KIT }, ['Kit9*', 'Item50*', 'Kit1', 'Kit2']],
    [
      'a specialty filter leaves no free item',
      { hasMedicalSpecialtyFilter: true },
      ['Kit9*', 'Item50*', 'Kit1', 'Kit2'],
    ],
    ['a chosen kit no longer free stays chosen', { availableKits: kits(1) }, ['Kit9*', 'Item50*', 'Kit1', 'Item51']],
  ])('%s', (_, fields, expected) => expect(shown(fields)).toEqual(expected));

  it('cuts one page of the free ones after the chosen and reports their count', () => {
    const many = lists({
      availableKits: kits(...Array.from({ length: 30 }, (_, index) => index + 100)),
      availableItems: [],
    });
    const { entries, total } = reservationEntries(many);
    expect(total).toBe(30);
    expect(entries).toHaveLength(2 + 12);
    expect(
      reservationEntries({ ...many, skip: 24 })
        .entries.map((entry) => entry.data.id)
        .slice(2),
    ).toEqual([124, 125, 126, 127, 128, 129]);
  });

  it('toggles by id: a chosen one leaves, a new one joins at the end', () => {
    expect(toggled(kits(1, 2), { id: 1, name: 'other copy' })).toEqual(kits(2));
    expect(toggled(kits(1), { id: 3, name: 'Kit 3' })).toEqual(kits(1, 3));
  });

  it.each([
    [0, 0, 'Nenhum material selecionado', 'red.500'],
    [2, 1, '2 kits e 1 item selecionados', 'green.600'],
    [1, 0, '1 kit selecionado', 'green.600'],
    [0, 2, '2 itens selecionados - Selecione pelo menos 1 kit', 'red.500'],
  ])('%i kits and %i items: %s', (kitCount, itemCount, text, color) => {
    expect(selectionHint(kitCount, itemCount)).toEqual({ text, color });
  });
});

describe('the notification lead stepper', () => {
  it.each([
    [{ hours: 1, minutes: 0 }, 'hours', -1, { hours: 1, minutes: 0 }],
    [{ hours: 23, minutes: 30 }, 'hours', 1, { hours: 23, minutes: 30 }],
    [{ hours: 1, minutes: 30 }, 'minutes', 1, { hours: 1, minutes: 0 }],
    [{ hours: 1, minutes: 0 }, 'minutes', -1, { hours: 1, minutes: 30 }],
    [{ hours: 4, minutes: 0 }, 'hours', 1, { hours: 5, minutes: 0 }],
  ] as const)('%o %s %i gives %o', (time, part, step, expected) => {
    expect(stepLead(time, part, step)).toEqual(expected);
  });
});
