// A code read during a checklist that is none of the list's entries.
import { Flex, Text } from '@web/foundation/ui';
import { RichText } from '@web/foundation';
import { ErrorDialog } from '@web/frame';
import { ImageCard } from '@web/controls';

// Under the tall terminal's height the message and the item's card share the view with the buttons.
// Written out in this file, where the style build reads them, and apart, so no order decides between them.
const shortCard = {
  '@media screen and (min-height: 721px) and (max-height: 1079px)': { w: '14rem' },
  '@media screen and (max-height: 720px)': { w: '10rem' },
};

export interface ItemNotLinkedDialogProps {
  open?: boolean;
  itemPhoto?: string | null;
  itemName?: string | null;
  onClose: () => void;
}

export function ItemNotLinkedDialog({ open = true, itemPhoto, itemName, onClose }: ItemNotLinkedDialogProps) {
  const known = itemName !== undefined && itemName !== null;
  return (
    <ErrorDialog
      open={open}
      noCloseButton
      title="qrcode:itemNotLinked:title"
      message="qrcode:itemNotLinked:message"
      confirmButtonLabel="back"
      onConfirm={onClose}
      onClose={onClose}
    >
      {known && (
        <Flex justify="center" w="full" data-stray-item={itemName}>
          <ImageCard
            image={itemPhoto || '/img/placeholder.svg'}
            title={itemName}
            previewItems={{ name: itemName, photo: itemPhoto }}
            w="20rem"
            css={shortCard}
          />
        </Flex>
      )}
    </ErrorDialog>
  );
}

export interface ItemOfAnotherKitDialogProps {
  open?: boolean;
  itemName?: string | null;
  kitName?: string | null;
  item?: { name?: string | null; photo?: string | null } | null;
  onClose: () => void;
}

export function ItemOfAnotherKitDialog({ open = true, itemName, kitName, item, onClose }: ItemOfAnotherKitDialogProps) {
  return (
    <ErrorDialog
      open={open}
      noCloseButton
      title="qrcode:itemWrongKit:title"
      confirmButtonLabel="back"
      onConfirm={onClose}
      onClose={onClose}
    >
      <Flex direction="column" align="center" gap="6" px="16" data-item-of-another-kit={kitName ?? ''}>
        <Text
          fontSize="3xl"
          fontWeight="light"
          color="gray.400"
          textAlign="center"
          _shortScreen={{ fontSize: '2xl' }}
          css={{ '@media screen and (max-height: 720px)': { fontSize: 'xl' } }}
        >
          <RichText
            i18nKey="qrcode:itemWrongKit:message"
            values={{ itemName: itemName ?? '', kitName: kitName ?? '' }}
          />
        </Text>
        <ImageCard
          image={item?.photo || '/img/placeholder.svg'}
          title={item?.name ?? itemName}
          previewItems={{ name: item?.name ?? itemName, photo: item?.photo }}
          w="20rem"
          css={shortCard}
        />
      </Flex>
    </ErrorDialog>
  );
}
