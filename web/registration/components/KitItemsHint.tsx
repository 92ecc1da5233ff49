import { Box, Text } from '@web/foundation/ui';
import { T } from '@web/foundation';
import { KitItemsCount } from './KitItemsStep';

/** The count of the kit's entries, naming the minimum while it is missing; the tabs place it last, above the footer. */
export function KitItemsHint({
  count,
  canProceed,
  invalidCount = 0,
}: {
  count: number;
  canProceed: boolean;
  /** Entries that break a rule, each showing its message on its card in the items tab. */
  invalidCount?: number;
}) {
  return (
    <Box
      position="sticky"
      bottom="0"
      w="full"
      bg="white"
      py="3"
      zIndex={1}
      data-kit-items-hint={canProceed ? 'ok' : 'missing'}
    >
      <KitItemsCount count={count} canProceed={canProceed} />
      {invalidCount > 0 && (
        <Text fontSize="xl" textAlign="center" color="red.500" data-entries-to-fix={invalidCount}>
          {T('validation:entriesToFix', { count: invalidCount })}
        </Text>
      )}
    </Box>
  );
}
