// What the two checklists share: an entry's row, the stray-code verdict and the screen's dialogs.
import { Box, Flex, Text } from '@web/foundation/ui';
import type { FlexProps } from 'styled-system/jsx';
import { LuPackage, LuQrCode } from 'react-icons/lu';
import { T, type ServerError } from '@web/foundation';
import { ChecklistRow, ImageCard, QRAlreadyReadDialog, rowImageCard } from '@web/controls';
import type { KitItemOfKit } from '../api/kitItemByBarcode';
import { ItemNotLinkedDialog, ItemOfAnotherKitDialog } from './StrayItemDialogs';

export interface ChecklistEntry {
  id: number;
  barcode?: string | null;
  name?: string | null;
  photo?: string | null;
  weight?: number | null;
  isPackage?: boolean | null;
}

export const hasQRCode = (entry: ChecklistEntry) => !!entry.barcode;

/** The checklist screen's column: heading, search and rows, tighter on a short screen. */
export function ChecklistColumn(props: FlexProps) {
  return (
    <Flex
      direction="column"
      align="center"
      gap="6"
      w="full"
      px="10"
      pt="10"
      _shortScreen={{ gap: '3', pt: '4' }}
      {...props}
    />
  );
}

export function EntryRow({
  entry,
  checked,
  animated,
  disabled,
  onChange,
}: {
  entry: ChecklistEntry;
  checked: boolean;
  animated?: boolean;
  disabled?: boolean;
  onChange?: (checked: boolean) => void;
}) {
  return (
    <Box className={animated ? 'animated-border' : undefined} w="full" data-entry={entry.id}>
      <ChecklistRow checked={checked} withBorder disabled={disabled} onChange={onChange} _shortScreen={{ p: '2' }}>
        <Flex align="center" gap="6">
          <ImageCard
            image={entry.photo || '/img/placeholder.svg'}
            previewItems={{ name: entry.name, photo: entry.photo }}
            w="10rem"
            minW="10rem"
            css={{ '& img': { aspectRatio: '1.5' }, ...rowImageCard }}
          />
          <Text fontWeight="bold" fontSize="2xl" flex="1" lineClamp={2} _shortScreen={{ fontSize: 'xl' }}>
            {entry.name}
          </Text>
          {entry.isPackage && <LuPackage size={32} aria-label="package" />}
          {hasQRCode(entry) && <LuQrCode size={32} aria-label="QR Code" />}
        </Flex>
      </ChecklistRow>
    </Box>
  );
}

export type ChecklistDialog =
  | { kind: 'alreadyRead'; entry: ChecklistEntry }
  | { kind: 'notLinked'; photo?: string | null; name?: string | null }
  | { kind: 'anotherKit'; item: KitItemOfKit; kitName?: string | null };

/** The dialog a stray code's look-up calls for; none when the item belongs to the material itself. */
export function strayDialog(
  found: KitItemOfKit | null | undefined,
  ownKitId: number | undefined,
  error?: ServerError,
): ChecklistDialog | undefined {
  if (error || !found) return { kind: 'notLinked' };
  if (!found.kit) return { kind: 'notLinked', photo: found.photo, name: found.name };
  if (ownKitId !== undefined && found.kit.id === ownKitId) return undefined;
  return { kind: 'anotherKit', item: found, kitName: found.kit.name };
}

export function ChecklistDialogs({ dialog, onClose }: { dialog?: ChecklistDialog; onClose: () => void }) {
  if (!dialog) return null;
  if (dialog.kind === 'alreadyRead')
    return (
      <QRAlreadyReadDialog
        open
        entity={{ ...dialog.entry, entity: 'Item', name: dialog.entry.name || 'Item', photo: dialog.entry.photo ?? '' }}
        label="Item"
        title={T('qrcode:qrAlreadyScanned:title', { entity: 'Item' })}
        description={T('qrcode:qrAlreadyScanned:message', { entity: 'Item' })}
        onClose={onClose}
      />
    );
  if (dialog.kind === 'notLinked')
    return <ItemNotLinkedDialog itemPhoto={dialog.photo} itemName={dialog.name} onClose={onClose} />;
  return (
    <ItemOfAnotherKitDialog itemName={dialog.item.name} kitName={dialog.kitName} item={dialog.item} onClose={onClose} />
  );
}
