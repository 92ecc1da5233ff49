import { Menu as ArkMenu } from '@ark-ui/react/menu';
import type { ComponentProps } from 'react';
import { LuCheck } from 'react-icons/lu';
import { createStyleContext } from 'styled-system/jsx';
import { menu } from 'styled-system/recipes';
import { Icon } from './typography';

const { withRootProvider, withContext } = /* @__PURE__ */ createStyleContext(menu);

const ItemIndicator = /* @__PURE__ */ withContext(ArkMenu.ItemIndicator, 'itemIndicator');

/** The chosen row's tick, unless given another mark. */
function MenuItemIndicator({ children, ...props }: ComponentProps<typeof ItemIndicator>) {
  return (
    <ItemIndicator {...props}>
      {children ?? (
        <Icon boxSize="4">
          <LuCheck />
        </Icon>
      )}
    </ItemIndicator>
  );
}

/** A menu over Ark's parts; the owner holds what is chosen (`value`, `onValueChange`). */
export const Menu = {
  Root: /* @__PURE__ */ withRootProvider(ArkMenu.Root),
  Trigger: ArkMenu.Trigger,
  Positioner: ArkMenu.Positioner,
  Content: /* @__PURE__ */ withContext(ArkMenu.Content, 'content'),
  Item: /* @__PURE__ */ withContext(ArkMenu.Item, 'item'),
  RadioItemGroup: /* @__PURE__ */ withContext(ArkMenu.RadioItemGroup, 'itemGroup'),
  RadioItem: /* @__PURE__ */ withContext(ArkMenu.RadioItem, 'item'),
  ItemText: /* @__PURE__ */ withContext(ArkMenu.ItemText, 'itemText'),
  ItemIndicator: MenuItemIndicator,
  Separator: /* @__PURE__ */ withContext(ArkMenu.Separator, 'separator'),
};
