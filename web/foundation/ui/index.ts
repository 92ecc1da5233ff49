// The kiosk's components over Ark UI, styled by the theme's recipes (web/foundation/ui/theme). Parts are
// built by pure calls, so a screen's script carries only the components it uses.
export { Button, type ButtonProps } from './button';
export { Dialog } from './dialog';
export { Field, Input } from './field';
export { Menu } from './menu';
export { Portal } from '@ark-ui/react/portal';
export { Spinner } from './spinner';
export { Heading, Icon, Text } from './typography';
export { Box, Flex, Grid, Stack } from 'styled-system/jsx';
