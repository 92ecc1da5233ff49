import { Popover as ArkPopover } from '@ark-ui/react/popover';
import { createStyleContext } from 'styled-system/jsx';
import { popover } from 'styled-system/recipes';

const { withRootProvider, withContext } = /* @__PURE__ */ createStyleContext(popover);

/**
 * A panel beside what opened it. Its owner says whether it shows (`open`) and closes it in
 * `onOpenChange`, whichever way it was asked to close (its trigger, Escape, a press outside).
 */
export const Popover = {
  Root: /* @__PURE__ */ withRootProvider(ArkPopover.Root),
  Anchor: /* @__PURE__ */ withContext(ArkPopover.Anchor, 'anchor'),
  Trigger: /* @__PURE__ */ withContext(ArkPopover.Trigger, 'trigger'),
  Indicator: /* @__PURE__ */ withContext(ArkPopover.Indicator, 'indicator'),
  Positioner: /* @__PURE__ */ withContext(ArkPopover.Positioner, 'positioner'),
  Content: /* @__PURE__ */ withContext(ArkPopover.Content, 'content'),
  Arrow: /* @__PURE__ */ withContext(ArkPopover.Arrow, 'arrow'),
  ArrowTip: /* @__PURE__ */ withContext(ArkPopover.ArrowTip, 'arrowTip'),
  Title: /* @__PURE__ */ withContext(ArkPopover.Title, 'title'),
  Description: /* @__PURE__ */ withContext(ArkPopover.Description, 'description'),
  CloseTrigger: /* @__PURE__ */ withContext(ArkPopover.CloseTrigger, 'closeTrigger'),
  Header: /* @__PURE__ */ withContext('div', 'header'),
  Body: /* @__PURE__ */ withContext('div', 'body'),
  Footer: /* @__PURE__ */ withContext('div', 'footer'),
};
