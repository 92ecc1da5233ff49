import { Button, ChakraProvider, Spinner } from '@chakra-ui/react';
import { render, screen } from '@testing-library/react';
import { describe, expect, it } from 'vitest';
import { system } from './theme';

/** The declarations emotion wrote for the element's generated class (jsdom does not cascade layered CSS). */
function declarationsOf(element: Element): string {
  const css = [...document.querySelectorAll('style')].map((style) => style.textContent ?? '').join('\n');
  const generated = [...element.classList].filter((name) => name.startsWith('css-'));
  return generated
    .flatMap((name) => [...css.matchAll(new RegExp(`\\.${name}\\s*\\{([^}]*)\\}`, 'g'))].map((match) => match[1]))
    .join(';');
}

function lastValue(declarations: string, property: string): string | undefined {
  return [...declarations.matchAll(new RegExp(`(?:^|;)\\s*${property}\\s*:\\s*([^;]+)`, 'g'))].at(-1)?.[1].trim();
}

describe('theme', () => {
  it('a button with no style of its own has 18 px text at weight 600 and 10 px corners', () => {
    render(
      <ChakraProvider value={system}>
        <Button>Salvar</Button>
      </ChakraProvider>,
    );
    const css = declarationsOf(screen.getByRole('button'));
    expect(lastValue(css, 'font-size')).toBe('18px');
    expect(lastValue(css, 'font-weight')).toBe('600');
    expect(lastValue(css, 'border-radius')).toBe('10px');
    expect(lastValue(css, 'letter-spacing')).toBe('0.75px');
    expect(lastValue(css, 'padding')).toBe('var(--chakra-spacing-8)');
    // The size's own inline padding must not win over the padding on all sides.
    expect(css.lastIndexOf('padding:')).toBeGreaterThan(css.lastIndexOf('padding-inline'));
  });

  it('a spinner is gray 400 and 2.5 rem wide', () => {
    render(
      <ChakraProvider value={system}>
        <Spinner data-testid="spinner" />
      </ChakraProvider>,
    );
    const css = declarationsOf(screen.getByTestId('spinner'));
    expect(lastValue(css, 'color')).toBe('var(--chakra-colors-gray-400)');
    expect(lastValue(css, '--spinner-size')).toBe('var(--chakra-sizes-10)');
  });

  it('primary tokens follow the palette', () => {
    expect(system.token('colors.primary.500')).toBe('#3958A8');
    expect(system.token('colors.red.950')).toBe('#410e0e');
    expect(system.token('fonts.body')).toBe('Inter, serif');
  });
});

describe('default palette', () => {
  it('every component takes the primary palette unless told otherwise', () => {
    render(
      <ChakraProvider value={system}>
        <Button>Salvar</Button>
      </ChakraProvider>,
    );
    const css = [...document.querySelectorAll('style')].map((style) => style.textContent ?? '').join('\n');
    expect(css).toMatch(/html\s*\{[^}]*--chakra-colors-color-palette-solid:\s*var\(--chakra-colors-primary-solid\)/);
  });
});
