import { describe, expect, it } from 'vitest';
import { cssColor } from './cssColor';

describe('a colour given as data', () => {
  it.each([
    ['blue.500', 'var(--colors-blue-500)'],
    ['primary.300', 'var(--colors-primary-300)'],
    ['#2b6cb0', '#2b6cb0'],
    ['gray', 'gray'],
    ['rgb(43, 108, 176)', 'rgb(43, 108, 176)'],
  ])('%s is drawn as %s', (color, css) => {
    expect(cssColor(color)).toBe(css);
  });
});
