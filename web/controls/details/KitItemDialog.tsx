import { Flex, Spinner } from '@web/foundation/ui';
import { AppDialog } from '@web/frame';
import { useKitItem } from './api/kitItem';
import { KitItemDetails } from './KitItemDetails';

export interface KitItemDialogProps {
  id?: number;
  onClose: () => void;
}

export function KitItemDialog({ id, onClose }: KitItemDialogProps) {
  const enabled = id !== undefined && id !== null;
  const { data, isLoading } = useKitItem({ id }, { enabled });
  if (!enabled) return null;
  if (isLoading) {
    return (
      <Flex justify="center" py="10" data-kit-item-loading>
        <Spinner size="xl" />
      </Flex>
    );
  }
  if (!data) return null;
  return (
    <AppDialog open noCloseIcon noConfirmButton onClose={onClose}>
      <KitItemDetails kitItem={data} onClose={onClose} />
    </AppDialog>
  );
}
