import { defineRecipe, defineSlotRecipe } from '@pandacss/dev';

// A tag is a badge that holds parts: both share the colour looks.
const looks = {
  solid: { bg: 'colorPalette.solid', color: 'colorPalette.contrast' },
  subtle: { bg: 'colorPalette.subtle', color: 'colorPalette.fg' },
  outline: {
    color: 'colorPalette.fg',
    '--outline-shadow-legacy': 'colors.colorPalette.muted',
    '--outline-shadow': 'colors.colorPalette.border',
    shadow: 'inset 0 0 0px 1px var(--shadow-color)',
    shadowColor: 'var(--outline-shadow, var(--outline-shadow-legacy))',
  },
  surface: {
    bg: 'colorPalette.subtle',
    color: 'colorPalette.fg',
    shadow: 'inset 0 0 0px 1px var(--shadow-color)',
    shadowColor: 'colorPalette.muted',
  },
  plain: { color: 'colorPalette.fg' },
} as const;

export const badgeRecipe = defineRecipe({
  className: 'badge',
  jsx: ['Badge'],
  base: {
    display: 'inline-flex',
    alignItems: 'center',
    borderRadius: 'l2',
    gap: '1',
    fontWeight: 'medium',
    fontVariantNumeric: 'tabular-nums',
    whiteSpace: 'nowrap',
    userSelect: 'none',
  },
  variants: {
    variant: looks,
    size: {
      xs: { textStyle: '2xs', px: '1', minH: '4' },
      sm: { textStyle: 'xs', px: '1.5', minH: '5' },
      md: { textStyle: 'sm', px: '2', minH: '6' },
      lg: { textStyle: 'sm', px: '2.5', minH: '7' },
    },
  },
  defaultVariants: { variant: 'subtle', size: 'sm' },
});

export const tagRecipe = defineSlotRecipe({
  className: 'tag',
  jsx: ['Tag'],
  slots: ['root', 'label', 'closeTrigger', 'startElement', 'endElement'],
  base: {
    root: {
      display: 'inline-flex',
      alignItems: 'center',
      verticalAlign: 'top',
      maxWidth: '100%',
      userSelect: 'none',
      borderRadius: 'l2',
      focusVisibleRing: 'outside',
    },
    label: { lineClamp: '1' },
    closeTrigger: {
      display: 'flex',
      alignItems: 'center',
      justifyContent: 'center',
      outline: '0',
      borderRadius: 'l1',
      color: 'currentColor',
      focusVisibleRing: 'inside',
      focusRingWidth: '2px',
    },
    startElement: {
      flexShrink: 0,
      boxSize: 'var(--tag-element-size)',
      ms: 'var(--tag-element-offset)',
      '&:has([data-scope=avatar])': {
        boxSize: 'var(--tag-avatar-size)',
        ms: 'calc(var(--tag-element-offset) * 1.5)',
      },
      _icon: { boxSize: '100%' },
    },
    endElement: {
      flexShrink: 0,
      boxSize: 'var(--tag-element-size)',
      me: 'var(--tag-element-offset)',
      _icon: { boxSize: '100%' },
      '&:has(button)': { ms: 'calc(var(--tag-element-offset) * -1)' },
    },
  },
  variants: {
    size: {
      sm: {
        root: {
          px: '1.5',
          minH: '4.5',
          gap: '1',
          '--tag-avatar-size': 'spacing.3',
          '--tag-element-size': 'spacing.3',
          '--tag-element-offset': '-2px',
        },
        label: { textStyle: 'xs' },
      },
      md: {
        root: {
          px: '1.5',
          minH: '5',
          gap: '1',
          '--tag-avatar-size': 'spacing.3.5',
          '--tag-element-size': 'spacing.3.5',
          '--tag-element-offset': '-2px',
        },
        label: { textStyle: 'xs' },
      },
      lg: {
        root: {
          px: '2',
          minH: '6',
          gap: '1.5',
          '--tag-avatar-size': 'spacing.4.5',
          '--tag-element-size': 'spacing.4',
          '--tag-element-offset': '-3px',
        },
        label: { textStyle: 'sm' },
      },
      xl: {
        root: {
          px: '2.5',
          minH: '8',
          gap: '1.5',
          '--tag-avatar-size': 'spacing.6',
          '--tag-element-size': 'spacing.4.5',
          '--tag-element-offset': '-4px',
        },
        label: { textStyle: 'sm' },
      },
    },
    variant: {
      subtle: { root: looks.subtle },
      solid: { root: looks.solid },
      outline: { root: looks.outline },
      surface: { root: looks.surface },
    },
  },
  defaultVariants: { size: 'md', variant: 'surface' },
});
