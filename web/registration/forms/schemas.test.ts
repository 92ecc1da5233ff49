import { describe, expect, it } from 'vitest';
import { equipmentSchema, itemSchema, kitItemSchema, kitSchema } from './schemas';

const option = { value: 1, label: 'X' };
const valid = (schema: { isValidSync: (value: unknown) => boolean }, value: unknown) => schema.isValidSync(value);

describe('the form schemas', () => {
  const item = {
    name: 'Pinça',
    supplier: 'S',
    doctor: 'D',
    arsenalType: option,
    sterilizationType: option,
    itemType: option,
  };
  it.each([
    ['a complete item', item, true],
    ['an item without supplier', { ...item, supplier: '' }, false],
    ['an item without item type', { ...item, itemType: undefined }, false],
    ['an item weighed at 0', { ...item, weight: 0 }, false],
    ['an item weighed below 0', { ...item, weight: -3 }, false],
    ['an item with an invalid linked item', { ...item, linkedItems: [{ ...item, name: '' }] }, false],
  ])('%s: %s', (_, value, expected) => expect(valid(itemSchema, value)).toBe(expected));

  const entry = { name: 'Caixa', weight: 10 };
  it.each([
    ['a package with its package type', { ...entry, isPackage: true, packageType: option }, true],
    ['a package without one', { ...entry, isPackage: true, itemType: option }, false],
    ['an item with its item type', { ...entry, isPackage: false, itemType: option }, true],
    ['an item without one', { ...entry, isPackage: false, packageType: option }, false],
    ['an entry without a name', { isPackage: false, itemType: option }, false],
  ])('kit item: %s', (_, value, expected) => expect(valid(kitItemSchema, value)).toBe(expected));

  const kit = {
    barcode: 'VD-1',
    name: 'K',
    supplier: 'S',
    doctor: 'D',
    sterilizationType: option,
    medicalSpecialty: option,
    arsenalType: option,
  };
  it.each([
    ['a complete kit', kit, true],
    ['a kit without arsenal type', { ...kit, arsenalType: undefined }, false],
    ['a kit without code', { ...kit, barcode: '' }, false],
  ])('%s', (_, value, expected) => expect(valid(kitSchema, value)).toBe(expected));

  const equipment = { name: 'A', license: 'L', sterilizationType: option };
  it.each([
    [0, false],
    [1, true],
    [2147483647, true],
    [2147483648, false],
    [1.5, false],
  ])('equipment last batch %s: %s', (lastBatch, expected) =>
    expect(valid(equipmentSchema, { ...equipment, lastBatch })).toBe(expected),
  );
});
