import { Box, Flex, Heading, Text } from '@web/foundation/ui';
import { BackBar } from '@web/frame';
import { T, useNavigation } from '@web/foundation';
import { KitDetails } from './KitDetails';
import { KitItemPanel } from './KitItemPanel';
import type { KitItemRecord } from './types';

export interface KitItemDetailsProps {
  kitItem?: KitItemRecord | null;
  onClose?: () => void;
}

export function KitItemDetails({ kitItem, onClose }: KitItemDetailsProps) {
  const { navigate, goBack } = useNavigation();
  const kit = kitItem?.kit;
  return (
    <Flex direction="column" align="center" gap="6" w="full" data-kit-item-details>
      <BackBar w="full" title={T('common:entityDetails', { entity: T('entity:item') })} onBack={onClose ?? goBack} />
      <KitItemPanel kitItem={kitItem} />
      {kit && (
        <>
          <Heading as="h3" fontSize="3xl">
            {T('common:kitLinkedToItem')}
          </Heading>
          <Box
            w="full"
            cursor="pointer"
            data-linked-kit
            onClick={() => (onClose ? onClose() : navigate(`/stock-view/kit/${kit.id}`))}
          >
            <KitDetails kit={kit} />
          </Box>
          <Text color="gray.500">{T('common:clickToViewKit')}</Text>
        </>
      )}
    </Flex>
  );
}
