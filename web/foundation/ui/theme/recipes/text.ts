import { defineRecipe } from '@pandacss/dev';
import toolkitDefaults from '../toolkitDefaults.json';

// A heading's line height stays in proportion to its font (screens set larger fonts on headings):
// its sizes take the text styles' font size and letter spacing only.
const headingSize = (size: keyof typeof toolkitDefaults.textStyles) => {
  const { fontSize, letterSpacing } = toolkitDefaults.textStyles[size].value as {
    fontSize: string;
    letterSpacing?: string;
  };
  return letterSpacing ? { fontSize, letterSpacing } : { fontSize };
};

export const headingRecipe = defineRecipe({
  className: 'heading',
  jsx: ['Heading'],
  base: { fontFamily: 'heading', fontWeight: 'semibold', lineHeight: '1.2' },
  variants: {
    size: {
      xs: headingSize('xs'),
      sm: headingSize('sm'),
      md: headingSize('md'),
      lg: headingSize('lg'),
      xl: headingSize('xl'),
      '2xl': headingSize('2xl'),
      '3xl': headingSize('3xl'),
      '4xl': headingSize('4xl'),
      '5xl': headingSize('5xl'),
      '6xl': headingSize('6xl'),
      '7xl': headingSize('7xl'),
    },
  },
  defaultVariants: { size: 'xl' },
});

export const iconRecipe = defineRecipe({
  className: 'icon',
  jsx: ['Icon'],
  base: { display: 'inline-block', lineHeight: '1em', flexShrink: '0', color: 'currentcolor', verticalAlign: 'middle' },
  variants: {
    size: {
      inherit: {},
      xs: { boxSize: '3' },
      sm: { boxSize: '4' },
      md: { boxSize: '5' },
      lg: { boxSize: '6' },
      xl: { boxSize: '7' },
      '2xl': { boxSize: '8' },
    },
  },
  defaultVariants: { size: 'inherit' },
});
