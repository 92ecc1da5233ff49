import { createSystem, defaultBaseConfig, defineConfig, defineRecipe, defineSlotRecipe } from '@chakra-ui/react';
import { defaultThemeConfig } from '@chakra-ui/react/theme';
import { themeColors } from './ui/theme/colors';

export { themeColors };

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
