import { css } from 'styled-system/css';
import { Box, Flex, Grid, Text } from '@web/foundation/ui';
import { LuPackage, LuQrCode } from 'react-icons/lu';
import { T } from '@web/foundation';
import { AppDialog, MessageType } from '@web/frame';
import { EntitySummary, ImageCard, type MaterialRecord } from '@web/controls';
import type { BatchKit, BatchKitItem } from './useBatchKits';

// The banners' colours, each written out so the style sheet holds it.
const bannerBg = {
  'orange.400': css({ bg: 'orange.400' }),
  'green.500': css({ bg: 'green.500' }),
  'red.500': css({ bg: 'red.500' }),
};

export function CountBanner({ title, count, bg }: { title: string; count: number; bg: keyof typeof bannerBg }) {
  return (
    <Flex
      w="full"
      rounded="xl"
      p="6"
      className={bannerBg[bg]}
      color="white"
      justify="space-between"
      align="center"
      data-count-banner={count}
    >
      <Text fontSize="3xl">{title}</Text>
      <Text fontSize="3xl" fontWeight="bold">
        {count}
      </Text>
    </Flex>
  );
}

export function KitItemCount({ kit, withQRCode }: { kit: BatchKit; withQRCode?: boolean }) {
  const items = (kit.kitItems ?? []).filter((item) => !withQRCode || !!item.barcode);
  const total = items.length;
  const ticked = Math.min(items.filter((item) => item.checked).length, total);
  return (
    <Text as="span" data-kit-item-count={`${ticked}/${total}`}>
      <b>{ticked}</b> {T('common:of')} <b>{total}</b> {T('plural:item', { count: total })}
      {withQRCode && <LuQrCode style={{ display: 'inline', marginLeft: 4 }} size={14} />}
    </Text>
  );
}

/** Items without a code first: those are the ones checked by eye. */
export const uncodedFirst = (items: BatchKitItem[]) => [
  ...items.filter((item) => !item.barcode),
  ...items.filter((item) => !!item.barcode),
];

export function ItemLine({ item }: { item: BatchKitItem }) {
  return (
    <Flex align="center" gap="4" w="full">
      <ImageCard
        image={item.photo || '/img/placeholder.svg'}
        previewItems={{ name: item.name, photo: item.photo }}
        w="8rem"
        minW="8rem"
      />
      <Text fontWeight="bold" fontSize="xl" flex="1">
        {item.name}
      </Text>
      {item.isPackage && <LuPackage size={28} />}
      {item.barcode && <LuQrCode size={28} />}
    </Flex>
  );
}

export function KitItemsDialog({ kit, onClose }: { kit?: BatchKit; onClose: () => void }) {
  return (
    <AppDialog open={!!kit} noCloseButton confirmButtonLabel="confirm" onConfirm={onClose} onClose={onClose}>
      {kit && (
        <Flex direction="column" gap="4" px="10" w="full" maxW="5xl" mx="auto" data-kit-items-dialog={kit.id}>
          <Text fontSize="3xl" textAlign="center">
            {kit.name}
          </Text>
          {uncodedFirst(kit.kitItems ?? []).map((item) => (
            <Box key={item.id} borderWidth="1px" rounded="xl" p="3">
              <ItemLine item={item} />
            </Box>
          ))}
        </Flex>
      )}
    </AppDialog>
  );
}

export function KitGrid({
  kits,
  status,
  variant,
  withQRCode,
  onOpen,
  wrap,
}: {
  kits: BatchKit[];
  status: string | ((kit: BatchKit) => string);
  variant?: (kit: BatchKit) => MessageType;
  withQRCode?: boolean;
  onOpen?: (kit: BatchKit) => void;
  wrap?: (kit: BatchKit, card: React.ReactNode) => React.ReactNode;
}) {
  return (
    <Grid columns={3} gap="6" w="full" data-kit-grid>
      {kits.map((kit) => {
        const card = (
          <EntitySummary
            data={kit as MaterialRecord}
            status={typeof status === 'string' ? status : status(kit)}
            variant={variant?.(kit) ?? MessageType.WARNING}
            description={<KitItemCount kit={kit} withQRCode={withQRCode} />}
            onClick={onOpen ? () => onOpen(kit) : undefined}
          />
        );
        return (
          <Box key={kit.id} data-batch-kit={kit.id}>
            {wrap ? wrap(kit, card) : card}
          </Box>
        );
      })}
    </Grid>
  );
}
