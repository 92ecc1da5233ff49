import type { ReactNode } from 'react';
import { LuCheck } from 'react-icons/lu';
import { Box, Flex, type FlexProps } from 'styled-system/jsx';

export interface ChecklistRowProps extends Omit<FlexProps, 'onChange'> {
  checked: boolean;
  withBorder?: boolean;
  disabled?: boolean;
  onChange?: (checked: boolean) => void;
  children?: ReactNode;
}

/** One row of a checklist: a green tick box and the row's content; tapping anywhere flips it. */
export function ChecklistRow({ checked, withBorder, disabled, onChange, children, ...props }: ChecklistRowProps) {
  return (
    <Flex
      role="checkbox"
      aria-checked={checked}
      aria-disabled={disabled || undefined}
      tabIndex={-1}
      align="center"
      gap="4"
      w="full"
      p="4"
      rounded="xl"
      cursor={disabled ? 'default' : 'pointer'}
      opacity={disabled ? 0.5 : 1}
      bg={checked ? 'blue.100' : 'white'}
      borderWidth={withBorder ? '1px' : undefined}
      borderColor="gray.300"
      data-checklist-row
      data-checked={checked || undefined}
      onMouseDown={(event) => event.preventDefault()}
      onClick={() => !disabled && onChange?.(!checked)}
      {...props}
    >
      <Flex
        w="10"
        h="10"
        minW="10"
        rounded="md"
        borderWidth="2px"
        align="center"
        justify="center"
        borderColor={checked ? 'green.500' : 'gray.300'}
        bg={checked ? 'green.500' : 'white'}
        color="white"
      >
        {checked && <LuCheck size={28} />}
      </Flex>
      <Box flex="1" minW="0">
        {children}
      </Box>
    </Flex>
  );
}

/** A large line of text under a checklist; it stays in sight while the list scrolls. */
export function BottomHint({ color, children }: { color?: string; children?: ReactNode }) {
  return (
    <Box
      position="sticky"
      bottom="0"
      w="full"
      py="4"
      bg="white"
      textAlign="center"
      fontSize="2xl"
      color={color}
      _shortScreen={{ py: '2', fontSize: 'xl' }}
      data-bottom-hint
    >
      {children}
    </Box>
  );
}
