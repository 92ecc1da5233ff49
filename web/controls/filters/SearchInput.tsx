import { Box, Input } from '@web/foundation/ui';
import type { ComponentProps } from 'react';
import { LuSearch } from 'react-icons/lu';
import { T } from '@web/foundation';

type InputProps = ComponentProps<typeof Input>;

export interface SearchInputProps extends Omit<InputProps, 'onChange'> {
  handleSearchChange: (text: string) => void;
}

export function SearchInput({ handleSearchChange, ...props }: SearchInputProps) {
  return (
    <Box position="relative" flex="1">
      <Input
        type="search"
        size="lg"
        h="16"
        fontSize="2xl"
        pe="14"
        textTransform="uppercase"
        placeholder={T('action:search')}
        onChange={(event) => handleSearchChange(event.target.value)}
        {...props}
      />
      <Box position="absolute" right="4" top="50%" transform="translateY(-50%)" color="gray.500" pointerEvents="none">
        <LuSearch size={28} />
      </Box>
    </Box>
  );
}
