import { Accordion as ArkAccordion } from '@ark-ui/react/accordion';
import { LuChevronDown } from 'react-icons/lu';
import { createStyleContext } from 'styled-system/jsx';
import { accordion } from 'styled-system/recipes';

const { withProvider, withContext } = /* @__PURE__ */ createStyleContext(accordion);

/** Sections that open and close; the owner may hold which are open (`value`, `onValueChange`). */
export const Accordion = {
  Root: /* @__PURE__ */ withProvider(ArkAccordion.Root, 'root'),
  Item: /* @__PURE__ */ withContext(ArkAccordion.Item, 'item'),
  ItemTrigger: /* @__PURE__ */ withContext(ArkAccordion.ItemTrigger, 'itemTrigger'),
  ItemContent: /* @__PURE__ */ withContext(ArkAccordion.ItemContent, 'itemContent'),
  ItemBody: /* @__PURE__ */ withContext('div', 'itemBody'),
  ItemIndicator: /* @__PURE__ */ withContext(ArkAccordion.ItemIndicator, 'itemIndicator', {
    defaultProps: { children: <LuChevronDown /> },
  }),
};
