import { describe, expect, it } from 'vitest';
import {
  buildSearchQuery,
  buildWhere,
  narrowDefinitions,
  pageNumbers,
  pagingOf,
  searchRecords,
  type FilterDefinition,
  type SelectedFilters,
} from './where';

const definitions: FilterDefinition[] = [
  { name: 'sterilizationTypeId', label: 'sterilizationType' },
  { name: 'status', label: 'status', isEnum: true },
  { name: 'surgeryCenter', label: 'surgeryCenter', target: 'surgeryRoomId' },
  { name: 'surgeryRoomId', label: 'surgeryRoom', variables: { take: 50 } },
];

describe('the where object', () => {
  it.each([
    {
      case: 'ids of a name ending in Id',
      selected: { sterilizationTypeId: [{ value: 1 }, { value: 2 }] },
      where: { sterilizationTypeId: { in: [1, 2] } },
    },
    { case: 'ids of a name ending in By', selected: { createdBy: [{ value: 9 }] }, where: { createdBy: { in: [9] } } },
    {
      case: 'codes of an enumeration',
      selected: { status: [{ value: 3, code: 'CLEAN' }] },
      where: { status: { in: ['CLEAN'] } },
    },
    {
      case: 'one option with a query merged',
      selected: { period: [{ value: 'week', query: { createdAt: { gte: '2026-01-01' } } }] },
      where: { createdAt: { gte: '2026-01-01' } },
    },
    { case: 'one option with a value', selected: { kind: [{ value: 'KIT' }] }, where: { kind: 'KIT' } },
    { case: 'two plain options add nothing', selected: { kind: [{ value: 'KIT' }, { value: 'ITEM' }] }, where: {} },
    { case: 'an empty list adds nothing', selected: { sterilizationTypeId: [] }, where: {} },
  ])('$case', ({ selected, where }) => {
    expect(buildWhere(selected as unknown as SelectedFilters, definitions)).toEqual(where);
  });

  it('the search is merged last and wins over a filter on the same key', () => {
    expect(buildWhere({ name: [{ value: 'x' }] }, definitions, 'Pinça')).toEqual({ name: { contains: 'Pinça' } });
  });

  it.each([
    ['123', { barcode: { equals: 123 } }],
    [' 12.5 ', { barcode: { equals: 12.5 } }],
    ['ABC', { barcode: { contains: 'ABC' } }],
    ['  ', {}],
    ['', {}],
  ])('search %j on barcode gives %j', (text, where) => {
    expect(buildSearchQuery(text, 'barcode')).toEqual(where);
  });

  it('a chosen surgery center narrows the lookup of the rooms, keeping its own variables', () => {
    const where = buildWhere({ surgeryCenter: [{ value: 4 }] }, definitions);
    const rooms = narrowDefinitions(definitions, where).find((definition) => definition.name === 'surgeryRoomId');
    expect(rooms?.variables).toEqual({ take: 50, where: { surgeryCenter: 4 } });
  });
});

describe('paging', () => {
  it.each([
    [1, 12, 12, 0],
    [3, 24, 24, 48],
    [2, 96, 96, 96],
  ])('page %i at %i per page: take %i, skip %i', (page, size, take, skip) => {
    expect(pagingOf(page, size)).toEqual({ take, skip });
  });

  it.each([
    [1, 5, [1, 2, 3, 4, 5]],
    [1, 9, [1, 2, null, 9]],
    [5, 9, [1, null, 4, 5, 6, null, 9]],
    [9, 9, [1, null, 8, 9]],
  ])('page %i of %i shows %j', (current, total, shown) => {
    expect(pageNumbers(current, total)).toEqual(shown);
  });
});

describe('the in-page search', () => {
  const records = [{ name: 'Pinça Kelly' }, { name: 'Tesoura' }, { code: 'x' }];
  it.each([
    ['', records],
    ['KELL', [{ name: 'Pinça Kelly' }]],
    ['ç', [{ name: 'Pinça Kelly' }]],
  ])('%j', (search, expected) => {
    expect(searchRecords(records, search, ['name'])).toEqual(expected);
  });
  it('a missing list gives nothing when searching', () => {
    expect(searchRecords(undefined, 'a', ['name'])).toEqual([]);
  });
});
