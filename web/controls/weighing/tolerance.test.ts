import { describe, expect, it } from 'vitest';
import { missingItemCandidates } from '../verdict/useInspectionWeighing';
import { compareWithTolerance, isWithinTolerance, roundToCents, toleranceRange } from './tolerance';

describe('weighing verdict', () => {
  it.each([
    // expected, reading, precision, position
    [1000, 1000, 0.5, 0],
    [1000, 999.5, 0.5, 0],
    [1000, 1000.5, 0.5, 0],
    [1000, 999.4, 0.5, -1],
    [1000, 1000.6, 0.5, 1],
    [1000, 1000.4, 0.5, 0],
    // Bounds that binary floating point cannot hold exactly still pass.
    [10.1, 10.3, 0.2, 0],
    [10.3, 10.1, 0.2, 0],
    [0.3, 0.1, 0.2, 0],
    [1200.7, 1200.5, 0.2, 0],
    [10.1, 10.31, 0.2, 1],
    [10.1, 9.89, 0.2, -1],
    // 32-bit readings as the host sends them.
    [1200, 1199.8, 0.2, 0],
    [1200, 1199.7999, 0.2, -1],
    [0, 0.4, 0.5, 0],
    [-1200, -1200.3, 0.5, 0],
  ])('expected %d, reading %d, precision %d: %d', (expected, reading, precision, position) => {
    expect(compareWithTolerance(expected, reading, precision)).toBe(position);
    expect(isWithinTolerance(expected, reading, precision)).toBe(position === 0);
  });

  it('the range is the expected weight plus or minus the precision', () => {
    expect(toleranceRange(1000, 0.5)).toEqual([999.5, 1000.5]);
  });

  it.each([
    [120, 120],
    [119.999999, 120],
    [0.1 + 0.2, 0.3],
    [1.005, 1.01],
    [-2.345, -2.35],
  ])('%d to two decimals is %d', (value, rounded) => {
    expect(roundToCents(value)).toBe(rounded);
  });

  const items = [
    { id: 1, name: 'A', weight: 120 },
    { id: 2, name: 'B', weight: 119.6 },
    { id: 3, name: 'C', weight: 119.4 },
    { id: 4, name: 'D', weight: 60 },
  ];

  it.each([
    ['880 lacks 120: the items of 120 and 119.6', 880, [1, 2]],
    ['700 lacks 300, which no item weighs: every item', 700, [1, 2, 3, 4]],
    ['940 lacks 60: only that item', 940, [4]],
    ['an excess is worked out too', 1120, [1, 2]],
    ['a difference on a bound counts (120.5 against 120)', 879.5, [1]],
  ])('%s', (_name, reading, ids) => {
    expect(missingItemCandidates(items, 1000, reading, 0.5).map((item) => item.id)).toEqual(ids);
  });

  it('an item without a weight counts as 0', () => {
    const light = [{ id: 9, weight: null }, ...items];
    expect(missingItemCandidates(light, 1000, 999.6, 0.5).map((item) => item.id)).toEqual([9]);
  });
});
