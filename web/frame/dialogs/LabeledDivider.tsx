import { Box, Flex, Text, type FlexProps } from '@chakra-ui/react';
import type { ReactNode } from 'react';

export interface LabeledDividerProps extends Omit<FlexProps, 'color' | 'children'> {
  children?: ReactNode;
  color?: string;
  /** The text's look, for a screen that has to tighten it. */
  textCss?: FlexProps['css'];
}

export function LabeledDivider({ children, color = 'gray.500', textCss, ...layout }: LabeledDividerProps) {
  return (
    <Flex w="full" align="center" my="4" role="separator" {...layout}>
      <Box flex="1" borderTopWidth="1px" borderTopColor={color} />
      {children !== undefined && children !== null && (
        <Text px="4" color="gray.900" fontSize="6xl" css={textCss}>
          {children}
        </Text>
      )}
      <Box flex="1" borderTopWidth="1px" borderTopColor={color} />
    </Flex>
  );
}
