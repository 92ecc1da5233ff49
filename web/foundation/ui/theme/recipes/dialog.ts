import { defineSlotRecipe } from '@pandacss/dev';

export const dialogRecipe = defineSlotRecipe({
  className: 'dialog',
  jsx: ['Dialog'],
  slots: ['backdrop', 'positioner', 'content', 'header', 'body', 'footer', 'title', 'description', 'closeTrigger'],
  base: {
    backdrop: {
      bg: 'blackAlpha.500',
      pos: 'fixed',
      left: 0,
      top: 0,
      w: '100dvw',
      h: '100dvh',
      '--dialog-z-index': 'zIndex.popover',
      zIndex: 'calc(var(--dialog-z-index) + var(--layer-index, 0) - 1)',
      _open: { animationName: 'fade-in', animationDuration: 'slow' },
      _closed: { animationName: 'fade-out', animationDuration: 'moderate' },
    },
    positioner: {
      display: 'flex',
      width: '100dvw',
      height: '100dvh',
      position: 'fixed',
      left: 0,
      top: 0,
      '--dialog-z-index': 'zIndex.popover',
      zIndex: 'calc(var(--dialog-z-index) + var(--layer-index, 0))',
      justifyContent: 'center',
      overscrollBehaviorY: 'none',
    },
    content: {
      display: 'flex',
      flexDirection: 'column',
      position: 'relative',
      width: '100%',
      outline: 0,
      borderRadius: 'l3',
      textStyle: 'sm',
      my: 'var(--dialog-margin, var(--dialog-base-margin))',
      '--dialog-z-index': 'zIndex.popover',
      zIndex: 'calc(var(--dialog-z-index) + var(--layer-index, 0))',
      bg: 'bg.panel',
      boxShadow: 'lg',
      _open: { animationDuration: 'moderate' },
      _closed: { animationDuration: 'faster' },
    },
    header: { display: 'flex', gap: '2', flex: 0, px: '6', pt: '6', pb: '4' },
    // Its messages and headings are set in larger fonts than the box's own text style.
    body: { flex: '1', px: '6', pt: '2', pb: '6', lineHeight: '1.5' },
    footer: { display: 'flex', alignItems: 'center', justifyContent: 'flex-end', gap: '3', px: '6', pt: '2', pb: '4' },
    title: { textStyle: 'lg', fontWeight: 'semibold' },
    description: { color: 'fg.muted' },
    closeTrigger: { pos: 'absolute', top: '2', insetEnd: '2' },
  },
  variants: {
    placement: {
      center: {
        positioner: { alignItems: 'center' },
        content: { '--dialog-base-margin': 'auto', mx: 'auto' },
      },
      top: {
        positioner: { alignItems: 'flex-start' },
        content: { '--dialog-base-margin': 'spacing.16', mx: 'auto' },
      },
      bottom: {
        positioner: { alignItems: 'flex-end' },
        content: { '--dialog-base-margin': 'spacing.16', mx: 'auto' },
      },
    },
    // Inside: the box keeps to the window and its body scrolls; outside: the whole box scrolls.
    scrollBehavior: {
      inside: {
        positioner: { overflow: 'hidden' },
        content: { maxH: 'calc(100% - 7.5rem)' },
        body: { overflow: 'auto' },
      },
      outside: { positioner: { overflow: 'auto', pointerEvents: 'auto' } },
    },
    motionPreset: {
      scale: {
        content: {
          _open: { animationName: 'scale-in, fade-in' },
          _closed: { animationName: 'scale-out, fade-out' },
        },
      },
      none: {},
    },
    size: {
      xs: { content: { maxW: 'sm' } },
      sm: { content: { maxW: 'md' } },
      md: { content: { maxW: 'lg' } },
      lg: { content: { maxW: '2xl' } },
      xl: { content: { maxW: '4xl' } },
      full: { content: { maxW: '100dvw', minH: '100dvh', '--dialog-margin': '0', borderRadius: '0' } },
    },
  },
  defaultVariants: { size: 'md', placement: 'top', scrollBehavior: 'outside', motionPreset: 'scale' },
});
