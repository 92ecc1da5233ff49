import { Tag, type TagRootProps } from '@chakra-ui/react';
import type { ReactNode } from 'react';
import { LuX } from 'react-icons/lu';

export interface InfoTagProps extends Omit<TagRootProps, 'children'> {
  startElement?: ReactNode;
  endElement?: ReactNode;
  onClose?: () => void;
  closable?: boolean;
  children?: ReactNode;
  fontSize?: TagRootProps['fontSize'];
  color?: TagRootProps['color'];
  paddingY?: TagRootProps['paddingY'];
}

export function InfoTag({
  startElement,
  endElement,
  onClose,
  closable = onClose !== undefined,
  children,
  fontSize,
  color,
  paddingY,
  ...tagProps
}: InfoTagProps) {
  return (
    <Tag.Root size="lg" variant="solid" {...tagProps}>
      {startElement !== undefined && (
        <Tag.StartElement boxSize="2.5rem" me="1" display="flex" alignItems="center" justifyContent="center">
          {startElement}
        </Tag.StartElement>
      )}
      <Tag.Label whiteSpace="nowrap" fontSize={fontSize} color={color} py={paddingY}>
        {children}
      </Tag.Label>
      {endElement !== undefined && <Tag.EndElement>{endElement}</Tag.EndElement>}
      {closable && (
        // A target for a finger, with room of its own in the tag, and its mark drawn: given a size from
        // outside, the trigger lost the mark it draws by default.
        <Tag.EndElement boxSize="auto">
          <Tag.CloseTrigger
            boxSize="11"
            display="flex"
            alignItems="center"
            justifyContent="center"
            onClick={() => onClose?.()}
            data-tag-close
          >
            <LuX size="1.25rem" aria-hidden />
          </Tag.CloseTrigger>
        </Tag.EndElement>
      )}
    </Tag.Root>
  );
}

export function LabelChip({ children }: { children?: ReactNode }) {
  return (
    <InfoTag
      fontSize="lg"
      h="2.5rem"
      mt="1rem"
      bg="white"
      color="black"
      borderWidth="1px"
      borderColor="gray.300"
      borderRadius="sm"
      minW="max-content"
    >
      {children}
    </InfoTag>
  );
}
