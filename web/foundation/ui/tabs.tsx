import { Tabs as ArkTabs } from '@ark-ui/react/tabs';
import { createStyleContext } from 'styled-system/jsx';
import { tabs } from 'styled-system/recipes';

const { withProvider, withContext } = /* @__PURE__ */ createStyleContext(tabs);

/** Tabs over Ark's parts; the owner holds the open tab (`value`, `onValueChange`). */
export const Tabs = {
  Root: /* @__PURE__ */ withProvider(ArkTabs.Root, 'root'),
  List: /* @__PURE__ */ withContext(ArkTabs.List, 'list'),
  Trigger: /* @__PURE__ */ withContext(ArkTabs.Trigger, 'trigger'),
  Content: /* @__PURE__ */ withContext(ArkTabs.Content, 'content'),
  ContentGroup: /* @__PURE__ */ withContext('div', 'contentGroup'),
  Indicator: /* @__PURE__ */ withContext(ArkTabs.Indicator, 'indicator'),
};
