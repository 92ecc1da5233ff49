import { createSystem, defaultBaseConfig, defineConfig, defineRecipe, defineSlotRecipe } from '@chakra-ui/react';
import { defaultThemeConfig } from '@chakra-ui/react/theme';

export const themeColors = {
  primary: {
    50: '#e4edf9',
    100: '#c2d1ec',
    200: '#8ca9d2',
    300: '#6A78D1',
    400: '#466c9f',
    500: '#3958A8',
    600: '#324D94',
    700: '#2b3e7a',
    800: '#2C3C64',
    900: '#1d2a3f',
  },
  red: {
    50: '#fdf3f3',
    100: '#fce4e4',
    200: '#fbcdcd',
    300: '#f7aaaa',
    400: '#f07a79',
    500: '#e23d3c',
    600: '#d13231',
    700: '#b02625',
    800: '#912423',
    900: '#792423',
    950: '#410e0e',
  },
  green: {
    50: '#f1fcf5',
    100: '#defaea',
    200: '#bff3d5',
    300: '#8de8b5',
    400: '#54d48d',
    500: '#2dba6c',
    600: '#22a45c',
    700: '#1c7946',
    800: '#1b603a',
    900: '#184f32',
    950: '#082b19',
  },
} as const;

const tokenScale = (scale: Record<string | number, string>) =>
  Object.fromEntries(Object.entries(scale).map(([step, value]) => [step, { value }]));

// A dialog's own text style sets a small line height for its whole box: its body's messages and
// headings are set in larger fonts.
const dialogRecipe = defineSlotRecipe({
  slots: ['body'],
  base: { body: { lineHeight: '1.5' } },
});

// Rows of a list a finger picks from: the toolkit's are 23 to 32 px tall, too small for a glove.
const fingerRows = { minH: '11', minW: '11' };
const selectRecipe = defineSlotRecipe({ slots: ['item'], base: { item: fingerRows } });
const menuRecipe = defineSlotRecipe({ slots: ['item'], base: { item: fingerRows } });

const buttonRecipe = defineRecipe({
  variants: {
    visual: {
      default: {
        padding: '8',
        fontSize: '18px',
        fontWeight: '600',
        borderRadius: '10px',
        letterSpacing: '0.75px',
        position: 'relative',
      },
    },
  },
  defaultVariants: { visual: 'default' } as never,
});

const spinnerRecipe = defineRecipe({
  base: { color: 'gray.400', '--spinner-size': 'sizes.10' },
  variants: { size: { md: { '--spinner-size': 'sizes.10' } } },
});

export const appTheme = defineConfig({
  globalCss: { html: { colorPalette: 'primary' } },
  theme: {
    tokens: {
      fonts: { body: { value: 'Inter, serif' }, heading: { value: 'Inter, serif' } },
      colors: {
        primary: tokenScale(themeColors.primary),
        red: tokenScale(themeColors.red),
        green: tokenScale(themeColors.green),
      },
    },
    semanticTokens: {
      colors: {
        primary: {
          contrast: { value: '{colors.primary.50}' },
          solid: { value: '{colors.primary.500}' },
          fg: { value: '{colors.primary.700}' },
          muted: { value: '{colors.primary.100}' },
          emphasized: { value: '{colors.primary.300}' },
          focusRing: { value: '{colors.primary.500}' },
        },
        secondary: {
          fg: { value: '{colors.black}' },
          muted: { value: '{colors.gray.400}' },
        },
      },
    },
    recipes: { button: buttonRecipe, spinner: spinnerRecipe },
    slotRecipes: { dialog: dialogRecipe, select: selectRecipe, menu: menuRecipe },
  },
});

// The package's ready-made default system is built when its module loads; taking the two halves of
// its config keeps that second, unused system out of the page's start.
export const system = createSystem(defaultBaseConfig, defaultThemeConfig, appTheme);

/**
 * Screens less tall than the portrait terminal (the landscape panel, the window): where the tall
 * layouts' own sizes cannot all hold, the screens tighten under this condition instead.
 */
export const shortScreen = '@media screen and (max-height: 1079px)';
