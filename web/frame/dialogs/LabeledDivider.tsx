import { Text } from '@web/foundation/ui/typography';
import type { CSSProperties, ReactNode } from 'react';
import { Box, Flex, type FlexProps } from 'styled-system/jsx';
import { colorVariable } from '../pieces/colorVariable';

export interface LabeledDividerProps extends Omit<FlexProps, 'color' | 'children'> {
  children?: ReactNode;
  /** A colour token of the theme (`gray.500`, `white`). */
  color?: string;
  /** The text's look, for a screen that has to tighten it. */
  textCss?: FlexProps['css'];
}

export function LabeledDivider({ children, color = 'gray.500', textCss, ...layout }: LabeledDividerProps) {
  // The default needs no variable: the sign-in screen's markup, built before the page's script runs,
  // stays the very markup the script draws.
  const line = color === 'gray.500' ? undefined : ({ '--divider-line': colorVariable(color) } as CSSProperties);
  const lineColor = line ? 'var(--divider-line)' : 'gray.500';
  return (
    <Flex w="full" align="center" my="4" role="separator" style={line} {...layout}>
      <Box flex="1" borderTopWidth="1px" borderTopColor={lineColor} />
      {children !== undefined && children !== null && (
        <Text px="4" color="gray.900" fontSize="6xl" css={textCss}>
          {children}
        </Text>
      )}
      <Box flex="1" borderTopWidth="1px" borderTopColor={lineColor} />
    </Flex>
  );
}
