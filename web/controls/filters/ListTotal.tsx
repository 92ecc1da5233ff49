import { Spinner } from '@web/foundation/ui';
import { HStack } from 'styled-system/jsx';
import { T } from '@web/foundation';
import { LabelChip } from '@web/frame';
import { getCountLabel } from './FilterContext';

/**
 * A list's total, as the count text of `entity` ("kitWithCount"); until the list's first answer
 * (`count` undefined) it shows that it is loading, never a count of nothing. Once that first read
 * has `failed` it shows nothing: the failure is said where the rows would be.
 */
export function ListTotal({ entity, count, failed }: { entity: string; count: number | undefined; failed?: boolean }) {
  if (count === undefined && failed) return null;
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
