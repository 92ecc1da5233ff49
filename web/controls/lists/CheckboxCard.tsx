import { Flex, Text } from '@web/foundation/ui';
import type { InputHTMLAttributes, ReactNode } from 'react';
import { LuCheck } from 'react-icons/lu';

export interface CheckboxCardProps {
  checked?: boolean;
  onCheckedChange?: (checked: boolean) => void;
  colorPalette?: 'primary' | 'green';
  disabled?: boolean;
  icon?: ReactNode;
  inputProps?: InputHTMLAttributes<HTMLInputElement>;
  children?: ReactNode;
}

export function CheckboxCard({
  checked = false,
  onCheckedChange,
  colorPalette = 'primary',
  disabled,
  icon,
  inputProps,
  children,
}: CheckboxCardProps) {
  return (
    <Flex
      as="label"
      align="center"
      gap="4"
      p="4"
      borderWidth="1px"
      rounded="xl"
      cursor="pointer"
      pointerEvents={disabled ? 'none' : undefined}
      opacity={disabled ? 0.6 : 1}
      data-checked={checked || undefined}
    >
      <input
        type="checkbox"
        hidden
        checked={checked}
        disabled={disabled}
        onChange={(event) => onCheckedChange?.(event.target.checked)}
        {...inputProps}
      />
      <Flex
        w="12"
        h="12"
        minW="12"
        rounded="md"
        borderWidth="2px"
        align="center"
        justify="center"
        borderColor={!checked ? 'gray.300' : colorPalette === 'green' ? 'green.500' : 'primary.500'}
      >
        {checked && (icon ?? <LuCheck />)}
      </Flex>
      <Text fontSize="lg">{children}</Text>
    </Flex>
  );
}
