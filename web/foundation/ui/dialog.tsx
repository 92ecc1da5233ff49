import { Dialog as ArkDialog } from '@ark-ui/react/dialog';
import { createStyleContext } from 'styled-system/jsx';
import { dialog } from 'styled-system/recipes';

const { withRootProvider, withContext } = /* @__PURE__ */ createStyleContext(dialog);

/**
 * A dialog over Ark's parts. Its owner says whether it shows (`open`) and closes it in
 * `onOpenChange`, whichever way it was asked to close (a button, Escape, a press outside).
 */
export const Dialog = {
  Root: /* @__PURE__ */ withRootProvider(ArkDialog.Root),
  Backdrop: /* @__PURE__ */ withContext(ArkDialog.Backdrop, 'backdrop'),
  Positioner: /* @__PURE__ */ withContext(ArkDialog.Positioner, 'positioner'),
  Content: /* @__PURE__ */ withContext(ArkDialog.Content, 'content'),
  Header: /* @__PURE__ */ withContext('div', 'header'),
  Body: /* @__PURE__ */ withContext('div', 'body'),
  Footer: /* @__PURE__ */ withContext('div', 'footer'),
  Title: /* @__PURE__ */ withContext(ArkDialog.Title, 'title'),
  Description: /* @__PURE__ */ withContext(ArkDialog.Description, 'description'),
  CloseTrigger: /* @__PURE__ */ withContext(ArkDialog.CloseTrigger, 'closeTrigger'),
};
