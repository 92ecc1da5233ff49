import { defineRecipe, defineSlotRecipe } from '@pandacss/dev';

/** What a one-line input and a text area share: a full-width box that shows focus and a fault alike. */
export const fieldControlBase = {
  width: '100%',
  minWidth: '0',
  outline: '0',
  position: 'relative',
  appearance: 'none',
  textAlign: 'start',
  borderRadius: 'l2',
  _disabled: { layerStyle: 'disabled' },
  '--focus-color': 'colors.colorPalette.focusRing',
  '--error-color': 'colors.border.error',
  _invalid: { focusRingColor: 'var(--error-color)', borderColor: 'var(--error-color)' },
} as const;

export const inputRecipe = defineRecipe({
  className: 'input',
  jsx: ['Input'],
  base: { ...fieldControlBase, height: 'var(--input-height)', minW: 'var(--input-height)' },
  variants: {
    size: {
      sm: { textStyle: 'sm', px: '2.5', '--input-height': 'sizes.9' },
      md: { textStyle: 'sm', px: '3', '--input-height': 'sizes.10' },
      lg: { textStyle: 'md', px: '4', '--input-height': 'sizes.11' },
      xl: { textStyle: 'md', px: '4.5', '--input-height': 'sizes.12' },
      '2xl': { textStyle: 'lg', px: '5', '--input-height': 'sizes.16' },
    },
    variant: {
      outline: {
        bg: 'transparent',
        borderWidth: '1px',
        borderColor: 'border',
        focusVisibleRing: 'inside',
        focusRingColor: 'var(--focus-color)',
      },
      subtle: {
        borderWidth: '1px',
        borderColor: 'transparent',
        bg: 'bg.muted',
        focusVisibleRing: 'inside',
        focusRingColor: 'var(--focus-color)',
      },
    },
  },
  defaultVariants: { size: 'md', variant: 'outline' },
});

export const fieldRecipe = defineSlotRecipe({
  className: 'field',
  jsx: ['Field'],
  slots: ['root', 'label', 'requiredIndicator', 'helperText', 'errorText'],
  base: {
    root: {
      display: 'flex',
      flexDirection: 'column',
      alignItems: 'flex-start',
      width: '100%',
      position: 'relative',
      gap: '1.5',
    },
    label: {
      display: 'flex',
      alignItems: 'center',
      textAlign: 'start',
      textStyle: 'sm',
      fontWeight: 'medium',
      gap: '1',
      userSelect: 'none',
      _disabled: { opacity: '0.5' },
    },
    requiredIndicator: { color: 'fg.error', lineHeight: '1' },
    errorText: {
      display: 'inline-flex',
      alignItems: 'center',
      fontWeight: 'medium',
      gap: '1',
      color: 'fg.error',
      textStyle: 'xs',
    },
    helperText: { color: 'fg.muted', textStyle: 'xs' },
  },
});
