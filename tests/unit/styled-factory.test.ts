// The kiosk's `styled` factory (web/foundation/ui/factory.mjs) stands in for the generated one: every
// element it draws must be the generated one's, markup for markup, however often and in whatever order
// the same component is drawn with other props (its kept classes must never answer for other values).
import { createElement, type ComponentType } from 'react';
import { renderToStaticMarkup } from 'react-dom/server';
import { describe, expect, it } from 'vitest';
import * as pageJsx from 'styled-system/jsx';
import { button, badge } from 'styled-system/recipes';
import { styled as own } from '@web/foundation/ui/factory.mjs';
// By its path, past the build's redirect: the factory Panda generated.
import { styled as generated } from '../../styled-system/jsx/factory.mjs';

type Factory = (...args: unknown[]) => ComponentType<Record<string, unknown>>;
type Sample = [
  name: string,
  make: (styled: Factory) => ComponentType<Record<string, unknown>>,
  props: Record<string, unknown>[],
];

const spanCva = {
  base: { color: 'red.500', _hover: { color: 'red.700' } },
  variants: { size: { sm: { fontSize: 'sm' }, lg: { fontSize: 'lg' } }, tone: { on: { fontWeight: 'bold' } } },
  defaultVariants: { size: 'sm' },
};

// Each component's props in turn: the same component drawn again with other values, and back.
const samples: Sample[] = [
  [
    'a plain element with style props',
    (styled) => styled('div'),
    [
      { w: 'full', p: '4', onClick: () => undefined, 'data-x': 'y' },
      { w: 'full', p: '5' },
      { w: 'full', p: '4', onClick: () => undefined, 'data-x': 'y' },
      { color: { base: 'red.500', lg: 'blue.500' }, _hover: { bg: 'gray.100' }, className: 'own' },
      { css: [{ color: 'red.500' }, { mt: '2' }], w: undefined },
      { htmlWidth: 40, htmlSize: 3, id: 'field' },
      { '&:hover': { color: 'white' }, '--thing': '4px', hidden: true },
      { unstyled: true, p: '2', className: 'kept' },
      { as: 'section', gap: '3', children: 'texto' },
    ],
  ],
  [
    // Values whose parts could run together in a careless key.
    'texts and numbers that read alike',
    (styled) => styled('div'),
    [
      { w: 'a', h: 'b' },
      { w: 'a1:hsb' },
      { w: 'a|h=b' },
      { w: 1 },
      { w: '1' },
      { zIndex: 1, flex: '1' },
      { zIndex: '1', flex: 1 },
    ],
  ],
  [
    'a config recipe',
    (styled) => styled('button', button),
    [
      { variant: 'outline', size: 'lg', colorPalette: 'red', type: 'button' },
      { variant: 'solid', w: 'full' },
      {},
      { variant: 'outline', size: 'lg', colorPalette: 'red', type: 'button' },
      { variant: 'ghost', unstyled: true, px: '0' },
    ],
  ],
  [
    'a recipe of the page with its data attribute',
    (styled) => styled('span', badge, { dataAttr: true, defaultProps: { role: 'status' } }),
    [{ size: 'sm' }, { colorPalette: 'green', size: 'lg', role: 'note' }],
  ],
  [
    'a variants config',
    (styled) => styled('span', spanCva),
    [{ size: 'lg' }, { tone: 'on', size: undefined }, { size: 'lg', tone: 'on', mt: '1' }],
  ],
  [
    'a styled element styled again',
    (styled) => styled(styled('span', spanCva), { base: { p: '1' }, variants: { tone: { off: { opacity: 0.5 } } } }),
    [{ tone: 'off' }, { tone: 'on', size: 'lg' }],
  ],
  [
    'props forwarded by choice',
    (styled) => styled('div', {}, { shouldForwardProp: (prop: string) => prop !== 'hideMe', forwardProps: ['color'] }),
    [{ color: 'red', hideMe: 'x', w: 'full' }, { color: 'blue' }],
  ],
];

describe("the kiosk's styled factory", () => {
  it.each(samples)('draws %s as the generated factory does', (_, make, propsList) => {
    const mine = make(own as unknown as Factory);
    const theirs = make(generated as unknown as Factory);
    for (const props of propsList) {
      const { children, ...rest } = props as { children?: string };
      expect(renderToStaticMarkup(createElement(mine, rest, children))).toBe(
        renderToStaticMarkup(createElement(theirs, rest, children)),
      );
    }
  });

  it("is the one the page's patterns and styled elements are drawn with", () => {
    expect(pageJsx.styled).toBe(own);
    const markup = renderToStaticMarkup(createElement(pageJsx.Flex, { direction: 'column', gap: '2' }));
    expect(markup).toContain('d_flex');
  });
});
