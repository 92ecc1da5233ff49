// The build-time classes of static layout patterns (scripts/static-styles.mjs): each sample drawn from
// the transformed code must be the same DOM as the untouched code drawn through the real pattern
// components, classes compared as sets; what cannot be proven static stays a component.
import { transformSync } from '@babel/core';
import { resolve } from 'node:path';
import { render } from '@testing-library/react';
import * as React from 'react';
import * as jsxRuntime from 'react/jsx-runtime';
import { createRef, type ComponentType } from 'react';
import ts from 'typescript';
import { describe, expect, it, vi } from 'vitest';
import * as ui from '@web/foundation/ui';
import * as typography from '@web/foundation/ui/typography';
import * as styledCss from 'styled-system/css';
import * as styledJsx from 'styled-system/jsx';
import * as styledRecipes from 'styled-system/recipes';
import { classesIn, staticStyles } from '../../scripts/static-styles.mjs';

const root = resolve(__dirname, '../..');
const styles = await staticStyles({ root });
const modules: Record<string, unknown> = {
  react: React,
  'react/jsx-runtime': jsxRuntime,
  '@web/foundation/ui': ui,
  '@web/foundation/ui/typography': typography,
  'styled-system/jsx': styledJsx,
  'styled-system/css': styledCss,
  'styled-system/recipes': styledRecipes,
};

/** The sample's component, compiled as the build would (with the transform) or without it. */
function compile(source: string, transformed: boolean) {
  const babel = transformSync(source, {
    filename: `${root}/web/sample.tsx`,
    babelrc: false,
    configFile: false,
    parserOpts: { plugins: ['jsx', 'typescript'] },
    plugins: transformed ? [styles.babel] : [],
  });
  const { outputText: code } = ts.transpileModule(babel!.code!, {
    compilerOptions: { jsx: ts.JsxEmit.ReactJSX, module: ts.ModuleKind.CommonJS, target: ts.ScriptTarget.ES2022 },
  });
  const module = {
    exports: {} as { default: ComponentType<Record<string, unknown>>; classes?: Record<string, unknown> },
  };
  new Function('require', 'module', 'exports', code)(
    (name: string) => modules[name] ?? expect.fail(`sample imports ${name}`),
    module,
    module.exports,
  );
  return { code: babel!.code!, Sample: module.exports.default, exports: module.exports };
}

/** An element as data: its tag, attributes (the class as a set) and children. */
function shape(node: Element): unknown {
  const attributes = Object.fromEntries(
    [...node.attributes].filter((a) => a.name !== 'class').map((a) => [a.name, a.value]),
  );
  return {
    tag: node.tagName,
    classes: [...node.classList].sort(),
    attributes,
    children: [...node.childNodes].map((child) => (child instanceof Element ? shape(child) : child.textContent)),
  };
}

const head = `import { Box, Flex, Stack, HStack, Grid, GridItem, SimpleGrid, Circle, Badge, Image, Spinner } from '@web/foundation/ui';`;
const cases: Array<{ name: string; transformed: boolean; jsx: string; imports?: string }> = [
  {
    name: 'a box with tokens',
    transformed: true,
    jsx: `<Box p="4" bg="gray.100" color="fg.muted" rounded="md" w="full">x</Box>`,
  },
  {
    name: 'a flex with pattern props, responsive objects and arrays',
    transformed: true,
    jsx: `<Flex align="center" justify={{ base: 'flex-start', md: 'center' }} direction={['column', 'row']} gap={2} wrap="wrap" grow={1}>x</Flex>`,
  },
  {
    name: 'stacks with their default gap',
    transformed: true,
    jsx: `<Stack><HStack gap="3" justify="space-between"><span>a</span></HStack></Stack>`,
  },
  {
    name: 'conditions, nested and shorthand',
    transformed: true,
    jsx: `<Box _hover={{ bg: 'gray.200', _disabled: { opacity: 0.5 } }} fontSize={{ base: 'lg', _shortScreen: 'sm' }} _shortScreen={{ display: 'none' }} mt={-2} truncate>x</Box>`,
  },
  {
    name: 'grids, grid items, simple grids and circles',
    transformed: true,
    jsx: `<Grid columns={3} gap="4"><GridItem colSpan={2} rowSpan={1}>a</GridItem><SimpleGrid columns={{ base: 1, md: 2 }}>b</SimpleGrid><SimpleGrid minChildWidth="200px">c</SimpleGrid><Circle size="10" bg="primary.500">d</Circle></Grid>`,
  },
  {
    name: 'a css prop of literals',
    transformed: true,
    jsx: `<Box css={{ '& > p': { mt: 2 }, display: 'flex' }} display="grid">x</Box>`,
  },
  { name: 'a static class joined', transformed: true, jsx: `<Flex className="row-mark" gap="1">x</Flex>` },
  { name: 'a class given at run time', transformed: true, jsx: `<Flex className={props.cls} gap="1">x</Flex>` },
  {
    name: 'a class given at run time that is absent',
    transformed: true,
    jsx: `<Flex className={props.none} gap="1">x</Flex>`,
  },
  {
    name: 'props that are no styles pass as they are',
    transformed: true,
    jsx: `<Box key="k" id="i" role="group" data-kit="7" aria-label={props.cls} hidden title="t" tabIndex={-1} style={{ width: 3 }} onClick={props.onClick} p="1">x</Box>`,
  },
  {
    name: 'a pattern under another name',
    transformed: true,
    imports: `import { Flex as Row } from 'styled-system/jsx';`,
    jsx: `<Row gap="2">x</Row>`,
  },
  { name: 'a box without props', transformed: true, jsx: `<Box>x</Box>` },
  {
    name: 'a text of the kiosk with style props',
    transformed: true,
    imports: `import { Text } from '@web/foundation/ui';`,
    jsx: `<Text fontSize={{ base: 'sm', _shortScreen: 'xs' }} color="fg.muted" lineClamp={2} data-t="1">x</Text>`,
  },
  {
    name: 'a heading with its default size',
    transformed: true,
    imports: `import { Heading } from '@web/foundation/ui/typography';`,
    jsx: `<Heading>x</Heading>`,
  },
  {
    name: 'a heading with a size and style props',
    transformed: true,
    imports: `import { Heading } from '@web/foundation/ui/typography';`,
    jsx: `<Heading size="md" mb="2" className="title">x</Heading>`,
  },
  {
    name: 'a badge, an image and a spinner with variants',
    transformed: true,
    jsx: `<Box><Badge variant="solid" colorPalette="red" size="md">b</Badge><Image src="/a.png" alt="" h="8" /><Spinner size="sm" color="primary.500" /></Box>`,
  },
  {
    name: 'elements of the styled factory, through the barrel',
    transformed: true,
    imports: `import { styled } from '@web/foundation/ui';`,
    jsx: `<styled.button type="button" onClick={props.onClick} p={props.gap ? '2' : '3'}><styled.img src="/a.png" alt="" h="8" /><styled.span fontWeight="normal" _shortScreen={{ fontSize: 'sm' }}>b</styled.span></styled.button>`,
  },
  {
    name: 'an element of the styled factory from the style system, under another name',
    transformed: true,
    imports: `import { styled as made } from 'styled-system/jsx';`,
    jsx: `<made.img src="/a.png" alt="" h="8" />`,
  },
  {
    name: 'an element of the styled factory with a value known at run time',
    transformed: false,
    imports: `import { styled } from '@web/foundation/ui';`,
    jsx: `<styled.span fontWeight={props.gap}>x</styled.span>`,
  },
  {
    name: "a css prop named by the module's constants, a key among them",
    transformed: true,
    imports: `const wide = '@media screen and (max-width: 1023px)';
const compact = { page: { _shortScreen: { gap: '2' } }, head: { [wide]: { px: '3', gap: '3' } } } as const;`,
    jsx: `<Flex gap="5" css={compact.page}><Box css={props.gap ? compact.head : undefined} p="1">x</Box><Box css={compact.head}>y</Box></Flex>`,
  },
  {
    name: 'a constant the module changes after its declaration',
    transformed: false,
    imports: `const look = { p: '2' };
(look as Record<string, string>).p = '3';`,
    jsx: `<Box css={look}>x</Box>`,
  },
  {
    name: 'a constant handed to a function, which may change it',
    transformed: false,
    imports: `const look = { p: '2' };
Object.assign(look, { p: '4' });`,
    jsx: `<Box css={look}>x</Box>`,
  },
  {
    name: 'a constant whose value is made at run time',
    transformed: false,
    imports: `const look = { p: String(2) };`,
    jsx: `<Box css={look}>x</Box>`,
  },
  {
    name: 'a variable that may change',
    transformed: false,
    imports: `let look = { p: '2' };
look = { p: '5' };`,
    jsx: `<Box css={look}>x</Box>`,
  },
  { name: 'a recipe variant known at run time', transformed: false, jsx: `<Badge variant={props.gap}>x</Badge>` },
  { name: 'a spread', transformed: false, jsx: `<Box {...props.rest} p="2">x</Box>` },
  {
    name: 'elements of another tag, a recipe among them',
    transformed: true,
    imports: `import { Heading } from '@web/foundation/ui/typography';`,
    jsx: `<Box as="section" p="2"><Heading as="h1" size="md">x</Heading></Box>`,
  },
  {
    name: 'an element whose tag is chosen at run time',
    transformed: false,
    jsx: `<Box as={props.cls ? 'section' : 'div'} p="2">x</Box>`,
  },
  ...[
    ['the first', 'props.cls', 'props.gap'],
    ['the second', 'props.none', 'props.gap'],
    ['neither', 'props.none', '!props.gap'],
  ].map(([way, first, second]) => ({
    name: `values chosen at run time between known ones, ${way} chosen`,
    transformed: true,
    jsx: `<Flex cursor={${first} ? 'pointer' : undefined} borderColor={${second} === '3' ? 'red.500' : { base: 'gray.200', _hover: 'gray.400' }} className={props.cls} gap="1">x</Flex>`,
  })),
  {
    name: 'a test inside a choice, asked only where the outer one leads to it',
    transformed: true,
    jsx: `<Box p={props.none ? (props.none.x ? '1' : '2') : '3'} color={props.cls ? 'red.500' : undefined}>x</Box>`,
  },
  {
    name: 'a choice whose test calls a function',
    transformed: false,
    jsx: `<Flex cursor={String(props.cls) ? 'pointer' : undefined}>x</Flex>`,
  },
  {
    name: 'a choice with a value known at run time',
    transformed: false,
    jsx: `<Flex gap={props.cls ? props.gap : '2'}>x</Flex>`,
  },
  {
    name: 'more choices than the element may hold',
    transformed: false,
    jsx: `<Flex gap={props.cls ? '1' : '2'} p={props.gap ? '1' : '2'} m={props.none ? '1' : '2'} mt={props.cls === 'x' ? '1' : '2'}>x</Flex>`,
  },
  ...[
    ['the outer test true', 'props.cls'],
    ['the outer test false, the inner one asked', 'props.none'],
  ].map(([way, outer]) => ({
    name: `a choice inside a choice, and one test choosing several values, ${way}`,
    transformed: true,
    jsx: `<Grid columns={${outer} ? 3 : props.gap === '3' ? 2 : 1} p={${outer} ? '3' : '7'} gap={${outer} ? '1' : { base: '6', xl: '2' }}>x</Grid>`,
  })),
  { name: 'a style value known at run time', transformed: false, jsx: `<Flex gap={props.gap} p="2">x</Flex>` },
  {
    name: 'a style object with a value known at run time',
    transformed: false,
    jsx: `<Box p={{ base: props.gap, md: 2 }}>x</Box>`,
  },
  { name: 'an HTML attribute the factory renames', transformed: false, jsx: `<Box htmlWidth="3" p="2">x</Box>` },
  {
    name: 'an unrelated component named Box',
    transformed: false,
    imports: `const Box = (p: Record<string, unknown>) => <section data-own="" {...p} />;`,
    jsx: `<Box p="2">x</Box>`,
  },
];

describe('static layout patterns', () => {
  it.each(cases)('$name: same DOM as the run-time component', async ({ jsx, transformed, imports }) => {
    const source = `${imports?.includes('const Box') ? head.replace('Box, ', '') : head}\n${imports ?? ''}
export default function Sample(props: Record<string, any>) { return ${jsx}; }`;
    const before = compile(source, false);
    const after = compile(source, true);
    const tag = /^<(\w+)/.exec(jsx)![1];
    expect(after.code.includes(`<${tag}`)).toBe(!transformed);

    const props = { cls: 'given', gap: '3', rest: { 'data-rest': 'r' }, onClick: vi.fn() };
    const drawn = [before, after].map(({ Sample }) => render(React.createElement(Sample, props)).container);
    expect(shape(drawn[1]!)).toEqual(shape(drawn[0]!));
    (drawn[1]!.firstElementChild as HTMLElement).click();
    expect(props.onClick).toHaveBeenCalledTimes(jsx.includes('onClick') ? 1 : 0);
  });

  it('hands a ref the element the component would', async () => {
    const source = `${head}\nexport default function Sample(props: Record<string, any>) { return <Flex ref={props.r} gap="2" data-x="1">x</Flex>; }`;
    const elements = [];
    for (const transformed of [false, true]) {
      const { Sample } = compile(source, transformed);
      const r = createRef<HTMLDivElement>();
      render(React.createElement(Sample, { r }));
      elements.push(r.current);
    }
    expect(elements.map((element) => element && shape(element))).toEqual([shape(elements[0]!), shape(elements[0]!)]);
    expect(elements[1]).toBeInstanceOf(HTMLDivElement);
  });
});

const calls: Array<{ name: string; folded: string[]; kept?: string[]; source: string }> = [
  {
    name: 'css of literals, conditions and nested selectors',
    folded: ['css('],
    source: `const look = { a: css({ p: '4', bg: 'gray.100', _hover: { bg: 'gray.200' }, '& > p': { mt: 2 } }) };`,
  },
  {
    name: 'css of several objects, one absent',
    folded: ['css('],
    source: `const look = { a: css({ p: '2', color: 'red.500' }, undefined, { p: '3', fontSize: { base: 'lg', _shortScreen: 'sm' } }) };`,
  },
  {
    name: 'config recipes with and without variants',
    folded: ['button(', 'badge('],
    source: `const look = { a: button(), b: button({ variant: 'outline', size: 'lg' }), c: badge({ variant: 'solid' }) };`,
  },
  {
    name: 'cx of calls worked out and of text',
    folded: ['cx(', 'css(', 'badge('],
    source: `const look = { a: cx(badge(), css({ colorPalette: 'green', maxW: '10rem', truncate: true }), 'own-mark', false) };`,
  },
  {
    name: 'cx with a class known at run time keeps it and folds the rest',
    folded: ['css('],
    kept: ['cx('],
    source: `const look = { a: cx(css({ rounded: 'full' }), String(props.cls)) };`,
  },
  {
    name: 'a css call inside a component, drawn each render',
    folded: ['css('],
    source: `const look = { a: props.cls ? css({ p: '1' }) : css({ p: '2' }) };`,
  },
  {
    name: 'css of a value known at run time',
    folded: [],
    kept: ['css('],
    source: `const look = { a: css({ p: props.gap }) };`,
  },
  {
    name: 'css of a constant object, which the module could change',
    folded: [],
    kept: ['css('],
    source: `const look = { a: css(shared) };`,
  },
  {
    name: 'a recipe variant known at run time',
    folded: [],
    kept: ['badge('],
    source: `const look = { a: badge({ variant: props.gap }) };`,
  },
  {
    name: 'a slot recipe, whose value is its parts',
    folded: [],
    kept: ['table('],
    source: `const look = { a: table().cell };`,
  },
];

describe('style calls worked out at build time', () => {
  it.each(calls)('$name: the same classes as at run time', ({ folded, kept = [], source }) => {
    const module = `import { css, cx } from 'styled-system/css';
import { badge, button, table } from 'styled-system/recipes';
const shared = { p: '2' };
export let classes: Record<string, unknown> = {};
export default function Sample(props: Record<string, any>) { ${source} classes = look; return null; }`;
    const props = { cls: 'given', gap: '3' };
    const [before, after] = [false, true].map((transformed) => {
      const compiled = compile(module, transformed);
      render(React.createElement(compiled.Sample, props));
      return compiled;
    });
    const body = after.code.slice(after.code.indexOf('function Sample'));
    for (const call of folded) if (!kept.includes(call)) expect(body).not.toContain(call);
    for (const call of kept) expect(body).toContain(call);
    const sets = (classes: Record<string, unknown> | undefined) =>
      Object.fromEntries(Object.entries(classes ?? {}).map(([key, value]) => [key, String(value).split(' ').sort()]));
    expect(sets(after.exports.classes)).toEqual(sets(before.exports.classes));
    expect(Object.keys(after.exports.classes ?? {})).not.toHaveLength(0);
  });

  it('a local function named css is not the style system', () => {
    const { code } = compile(
      `const css = (style: object) => JSON.stringify(style);
export const classes = { a: css({ p: '2' }) };
export default function Sample() { return null; }`,
      true,
    );
    expect(code).toContain(`css({`);
  });
});

describe('the check of the built sheet', () => {
  /** Runs the check over a bundle of one style sheet; returns the error it raised, if any. */
  async function check(written: string[], sheet: string) {
    const fresh = await staticStyles({ root });
    for (const name of written) fresh.written.add(name);
    const error = vi.fn((message: string) => {
      throw new Error(message);
    });
    const generate = fresh.check.generateBundle as (this: unknown, options: unknown, bundle: unknown) => void;
    try {
      generate.call({ error }, {}, { 'a.css': { type: 'asset', fileName: 'assets/a.css', source: sheet } });
      return null;
    } catch (caught) {
      return (caught as Error).message;
    }
  }

  it('reads escaped class names as Panda and minifiers write them', () => {
    expect(classesIn('.md\\:p_4,.hover\\:bg_gray\\.100:hover{x:1}@media (x){.w_\\[200px\\] .\\31 0x{y:2}}')).toEqual([
      'md:p_4',
      'hover:bg_gray.100',
      'w_[200px]',
      '10x',
    ]);
  });

  it('fails a build whose sheet lacks a class the transform wrote', async () => {
    expect(await check(['d_flex', 'md:p_4'], '.d_flex{display:flex}@media (x){.md\\:p_4{padding:1px}}')).toBeNull();
    expect(await check(['d_flex', 'md:p_4'], '.d_grid{display:grid}.md\\:p_4{padding:1px}')).toMatch(/1 class.*d_flex/);
    // A recipe's empty base has no rule: the recipe is enough when the sheet knows it.
    expect(await check(['image', 'badge--size_sm'], '.image--fit_cover{object-fit:cover}.badge{x:1}')).toBeNull();
    expect(await check(['image'], '.d_flex{display:flex}')).toMatch(/image/);
  });
});
