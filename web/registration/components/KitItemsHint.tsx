import { Box } from '@chakra-ui/react';
import { KitItemsCount } from './KitItemsStep';

/** The count of the kit's entries, naming the minimum while it is missing; the tabs place it last, above the footer. */
export function KitItemsHint({ count, canProceed }: { count: number; canProceed: boolean }) {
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
    </Box>
  );
}
