import { Dialog as ArkDialog } from '@ark-ui/react/dialog';
import { createStyleContext } from 'styled-system/jsx';
import { dialog } from 'styled-system/recipes';

const { withRootProvider, withContext } = /* @__PURE__ */ createStyleContext(dialog);

// Ark marks its own parts so; the plain parts carry the same marks, so a test finds any part one way.
const part = (name: string) => ({ defaultProps: { 'data-scope': 'dialog', 'data-part': name } });

/**
 * A dialog over Ark's parts. Its owner says whether it shows (`open`) and closes it in
 * `onOpenChange`, whichever way it was asked to close (a button, Escape, a press outside).
 * A closed dialog leaves nothing in the page.
 */
export const Dialog = {
  Root: /* @__PURE__ */ withRootProvider(ArkDialog.Root, { defaultProps: { lazyMount: true, unmountOnExit: true } }),
  Backdrop: /* @__PURE__ */ withContext(ArkDialog.Backdrop, 'backdrop'),
  Positioner: /* @__PURE__ */ withContext(ArkDialog.Positioner, 'positioner'),
  Content: /* @__PURE__ */ withContext(ArkDialog.Content, 'content'),
  Header: /* @__PURE__ */ withContext('div', 'header', part('header')),
  Body: /* @__PURE__ */ withContext('div', 'body', part('body')),
  Footer: /* @__PURE__ */ withContext('div', 'footer', part('footer')),
  Title: /* @__PURE__ */ withContext(ArkDialog.Title, 'title'),
  Description: /* @__PURE__ */ withContext(ArkDialog.Description, 'description'),
  CloseTrigger: /* @__PURE__ */ withContext(ArkDialog.CloseTrigger, 'closeTrigger'),
};
