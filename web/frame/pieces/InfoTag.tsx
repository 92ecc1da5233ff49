import { Tag } from '@web/foundation/ui';
import type { ComponentProps, ReactNode } from 'react';
import { LuX } from 'react-icons/lu';
import type { SystemStyleObject } from 'styled-system/types';

type TagRootProps = ComponentProps<typeof Tag.Root>;

// Callers style the tag with style props written where they use it: the style build reads them there.
export interface InfoTagProps extends Omit<TagRootProps, 'children' | 'fontSize' | 'color' | 'paddingY'> {
  startElement?: ReactNode;
  endElement?: ReactNode;
  onClose?: () => void;
  closable?: boolean;
  children?: ReactNode;
  /** The label's, not the tag's. */
  fontSize?: SystemStyleObject['fontSize'];
  color?: SystemStyleObject['color'];
  paddingY?: SystemStyleObject['paddingY'];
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
    <Tag.Root size="lg" variant="solid" {...tagProps} data-info-tag>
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
