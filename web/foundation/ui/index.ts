// The kiosk's components over Ark UI, styled by the theme's recipes (web/foundation/ui/theme). Parts are
// built by pure calls, so a screen's script carries only the components it uses.
export { Accordion } from './accordion';
export { Avatar, initialsOf } from './avatar';
export { Button, type ButtonProps } from './button';
export { Dialog } from './dialog';
export { Field, Input } from './field';
export { IconButton, iconButtonClass, type IconButtonProps } from './icon-button';
export { Menu } from './menu';
export { NativeSelect } from './native-select';
export { Badge, Image, Separator, Textarea } from './plain';
export { Popover } from './popover';
export { Portal } from '@ark-ui/react/portal';
export { Spinner } from './spinner';
export { Table } from './table';
export { Tabs } from './tabs';
export { Tag } from './tag';
export { Heading, Icon, Text } from './typography';
export { Box, Circle, Flex, Grid, GridItem, HStack, SimpleGrid, Stack, styled } from 'styled-system/jsx';
