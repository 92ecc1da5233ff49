import { Button, Flex, Spinner, Text } from '@web/foundation/ui';
import type { ReactNode } from 'react';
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

/**
 * A list's rows once it has its first answer: until then a spinner, and after a failed first read
 * the failure with a retry, so that neither reads as an empty list.
 */
export function ListRows({
  answered,
  failed,
  onRetry,
  children,
}: {
  answered: boolean;
  failed: boolean;
  onRetry: () => void;
  children: ReactNode;
}) {
  if (!answered && failed) return <ReadFailed onRetry={onRetry} />;
  if (!answered)
    return (
      <Flex justify="center" py="20" aria-busy="true" data-list-loading>
        <Spinner size="xl" />
      </Flex>
    );
  return <>{children}</>;
}
