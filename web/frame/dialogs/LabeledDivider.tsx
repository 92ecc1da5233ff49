import { Box, Flex, Text } from '@chakra-ui/react';
import type { ReactNode } from 'react';

export interface LabeledDividerProps {
  children?: ReactNode;
  color?: string;
}

export function LabeledDivider({ children, color = 'gray.500' }: LabeledDividerProps) {
  return (
    <Flex w="full" align="center" my="4" role="separator">
      <Box flex="1" borderTopWidth="1px" borderTopColor={color} />
      {children !== undefined && children !== null && (
        <Text px="4" color="gray.900" fontSize="6xl">
          {children}
        </Text>
      )}
      <Box flex="1" borderTopWidth="1px" borderTopColor={color} />
    </Flex>
  );
}
