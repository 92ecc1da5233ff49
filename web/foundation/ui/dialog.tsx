import { Dialog as ArkDialog } from '@ark-ui/react/dialog';
import { createStyleContext } from 'styled-system/jsx';
import { dialog } from 'styled-system/recipes';

const { withRootProvider, withContext } = createStyleContext(dialog);

/**
 * A dialog over Ark's parts. Its owner says whether it shows (`open`) and closes it in
 * `onOpenChange`, whichever way it was asked to close (a button, Escape, a press outside).
 */
export const Dialog = {
  Root: withRootProvider(ArkDialog.Root),
  Backdrop: withContext(ArkDialog.Backdrop, 'backdrop'),
  Positioner: withContext(ArkDialog.Positioner, 'positioner'),
  Content: withContext(ArkDialog.Content, 'content'),
  Header: withContext('div', 'header'),
  Body: withContext('div', 'body'),
  Footer: withContext('div', 'footer'),
  Title: withContext(ArkDialog.Title, 'title'),
  Description: withContext(ArkDialog.Description, 'description'),
  CloseTrigger: withContext(ArkDialog.CloseTrigger, 'closeTrigger'),
};
