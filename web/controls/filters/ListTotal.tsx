import { HStack, Spinner } from '@chakra-ui/react';
import { T } from '@web/foundation';
import { LabelChip } from '@web/frame';
import { getCountLabel } from './FilterContext';

/**
 * A list's total, as the count text of `entity` ("kitWithCount"); until the list's first answer
 * (`count` undefined) it shows that it is loading, never a count of nothing.
 */
export function ListTotal({ entity, count }: { entity: string; count: number | undefined }) {
  return (
    <LabelChip>
      {count === undefined ? (
        <HStack gap="2" aria-busy="true" data-list-total-loading>
          <span>{`${T('common:total')}:`}</span>
          <Spinner size="sm" />
        </HStack>
      ) : (
        getCountLabel(entity, count)
      )}
    </LabelChip>
  );
}
