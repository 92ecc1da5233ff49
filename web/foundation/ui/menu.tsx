import { Menu as ArkMenu } from '@ark-ui/react/menu';
import type { ComponentProps } from 'react';
import { LuCheck } from 'react-icons/lu';
import { createStyleContext } from 'styled-system/jsx';
import { menu } from 'styled-system/recipes';
import { Icon } from './typography';

const { withRootProvider, withContext } = createStyleContext(menu);

const ItemIndicator = withContext(ArkMenu.ItemIndicator, 'itemIndicator');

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
  Root: withRootProvider(ArkMenu.Root),
  Trigger: ArkMenu.Trigger,
  Positioner: ArkMenu.Positioner,
  Content: withContext(ArkMenu.Content, 'content'),
  Item: withContext(ArkMenu.Item, 'item'),
  RadioItemGroup: withContext(ArkMenu.RadioItemGroup, 'itemGroup'),
  RadioItem: withContext(ArkMenu.RadioItem, 'item'),
  ItemText: withContext(ArkMenu.ItemText, 'itemText'),
  ItemIndicator: MenuItemIndicator,
  Separator: withContext(ArkMenu.Separator, 'separator'),
};
