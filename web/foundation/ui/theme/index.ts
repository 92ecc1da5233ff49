import { defineSemanticTokens, defineTokens } from '@pandacss/dev';
import toolkitDefaults from './toolkitDefaults.json';
import { themeColors } from './colors';
import { accordionRecipe } from './recipes/accordion';
import { avatarRecipe } from './recipes/avatar';
import { badgeRecipe, tagRecipe } from './recipes/badge';
import { buttonRecipe } from './recipes/button';
import { dialogRecipe } from './recipes/dialog';
import { imageRecipe } from './recipes/image';
import { fieldRecipe, inputRecipe } from './recipes/input';
import { menuRecipe } from './recipes/menu';
import { nativeSelectRecipe } from './recipes/native-select';
import { popoverRecipe } from './recipes/popover';
import { separatorRecipe } from './recipes/separator';
import { spinnerRecipe } from './recipes/spinner';
import { tableRecipe } from './recipes/table';
import { tabsRecipe } from './recipes/tabs';
import { headingRecipe, iconRecipe } from './recipes/text';
import { textareaRecipe } from './recipes/textarea';
import { simpleGridPattern } from './patterns';

export const patterns = { simpleGrid: simpleGridPattern };

/** The colour palettes a screen may name at run time. */
export const palettes = [
  ...Object.keys(toolkitDefaults.semanticTokens.colors).filter((name) => !['bg', 'fg', 'border'].includes(name)),
  'primary',
];

// The toolkit's default scales (toolkitDefaults.json) under the kiosk's own: the screens keep the
// sizes, greys and shadows they were laid out with.
const scale = (steps: Record<string, string>) =>
  Object.fromEntries(Object.entries(steps).map(([step, value]) => [step, { value }]));

export const breakpoints = toolkitDefaults.breakpoints;

/** Screens less tall than the portrait terminal (the landscape panel, the window). */
export const conditions = {
  shortScreen: '@media screen and (max-height: 1079px)',
  // A disabled control shows no hover or press.
  hover: '&:is(:hover, [data-hover]):not(:disabled, [data-disabled])',
  active: '&:is(:active, [data-active]):not(:disabled, [data-disabled], [data-state=open])',
};

export const theme = {
  breakpoints,
  keyframes: toolkitDefaults.keyframes,
  textStyles: toolkitDefaults.textStyles,
  layerStyles: toolkitDefaults.layerStyles,
  animationStyles: toolkitDefaults.animationStyles,
  tokens: defineTokens({
    ...toolkitDefaults.tokens,
    fonts: { ...toolkitDefaults.tokens.fonts, body: { value: 'Inter, serif' }, heading: { value: 'Inter, serif' } },
    colors: {
      ...toolkitDefaults.tokens.colors,
      primary: scale(themeColors.primary),
      red: scale(themeColors.red),
      green: scale(themeColors.green),
    },
  } as never),
  semanticTokens: defineSemanticTokens({
    ...toolkitDefaults.semanticTokens,
    colors: {
      ...toolkitDefaults.semanticTokens.colors,
      primary: {
        contrast: { value: '{colors.primary.50}' },
        solid: { value: '{colors.primary.500}' },
        fg: { value: '{colors.primary.700}' },
        muted: { value: '{colors.primary.100}' },
        emphasized: { value: '{colors.primary.300}' },
        focusRing: { value: '{colors.primary.500}' },
      },
      secondary: { fg: { value: '{colors.black}' }, muted: { value: '{colors.gray.400}' } },
    },
  } as never),
  recipes: {
    button: buttonRecipe,
    spinner: spinnerRecipe,
    heading: headingRecipe,
    icon: iconRecipe,
    input: inputRecipe,
    badge: badgeRecipe,
    image: imageRecipe,
    separator: separatorRecipe,
    textarea: textareaRecipe,
  },
  slotRecipes: {
    dialog: dialogRecipe,
    field: fieldRecipe,
    menu: menuRecipe,
    accordion: accordionRecipe,
    avatar: avatarRecipe,
    nativeSelect: nativeSelectRecipe,
    popover: popoverRecipe,
    table: tableRecipe,
    tabs: tabsRecipe,
    tag: tagRecipe,
  },
};
