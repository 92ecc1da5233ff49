import { definePattern } from '@pandacss/dev';

// Equal columns: a count, or as many as fit of a least width. Unlike the grid pattern it sets no gap
// of its own, as the screens were laid out without one.
export const simpleGridPattern = definePattern({
  jsx: ['SimpleGrid'],
  properties: {
    columns: { type: 'number' },
    minChildWidth: { type: 'token', value: 'sizes', property: 'width' },
  },
  transform(props, { map, isCssUnit }) {
    const { columns, minChildWidth, ...rest } = props;
    const width = (value: string | number) =>
      typeof value === 'number' ? `${value}px` : isCssUnit(value) ? value : `token(sizes.${value}, ${value})`;
    return {
      display: 'grid',
      gridTemplateColumns:
        minChildWidth != null
          ? map(minChildWidth, (value: string | number) => `repeat(auto-fit, minmax(${width(value)}, 1fr))`)
          : columns != null
            ? map(columns, (value: string | number) => `repeat(${value}, minmax(0, 1fr))`)
            : undefined,
      ...rest,
    };
  },
});
