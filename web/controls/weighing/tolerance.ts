// Weights compared with a tolerance, both ends included. Readings and registered weights are
// decimals that binary floating point does not hold exactly (10.1 + 0.2 is not 10.3), so a
// reading on a bound is compared with a margin far below any scale's resolution.

const margin = (...values: number[]) => 1e-9 * Math.max(1, ...values.map(Math.abs));

export function toleranceRange(expected: number, precision: number): [number, number] {
  return [expected - precision, expected + precision];
}

/** -1 below the range, 0 within it, 1 above it. */
export function compareWithTolerance(expected: number, weight: number, precision: number): -1 | 0 | 1 {
  const offset = weight - expected;
  const slack = precision + margin(expected, weight, precision);
  if (offset < -slack) return -1;
  if (offset > slack) return 1;
  return 0;
}

export function isWithinTolerance(expected: number, weight: number, precision: number): boolean {
  return compareWithTolerance(expected, weight, precision) === 0;
}

/** Two decimals, rounded half away from zero on the decimal the operator sees. */
export function roundToCents(value: number): number {
  return (Math.sign(value) * Math.round(Number((Math.abs(value) * 100).toPrecision(12)))) / 100;
}
