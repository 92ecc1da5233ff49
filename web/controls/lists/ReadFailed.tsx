import { Button, Flex, Text } from '@chakra-ui/react';
import { T } from '@web/foundation';

/** Where a read failed: said so, with a retry, instead of zeros or an empty list read as data. */
export function ReadFailed({ onRetry }: { onRetry: () => void }) {
  return (
    <Flex align="center" justify="center" gap="4" wrap="wrap" py="4" role="alert" data-read-failed>
      <Text fontSize="xl" color="red.600">
        {T('error:loadData')}
      </Text>
      <Button size="xl" minH="44px" variant="outline" onClick={onRetry}>
        {T('common:tryAgain')}
      </Button>
    </Flex>
  );
}
