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
  const line = { '--divider-line': colorVariable(color) } as CSSProperties;
  return (
    <Flex w="full" align="center" my="4" role="separator" style={line} {...layout}>
      <Box flex="1" borderTopWidth="1px" borderTopColor="var(--divider-line)" />
      {children !== undefined && children !== null && (
        <Text px="4" color="gray.900" fontSize="6xl" css={textCss}>
          {children}
        </Text>
      )}
      <Box flex="1" borderTopWidth="1px" borderTopColor="var(--divider-line)" />
    </Flex>
  );
}
