// Reads the material of one surgery by its code: tried as a kit, then as an item; material of
// another surgery opens the mismatch dialog, a repeated code the already-read dialog.
import { Box, Flex, Spinner } from '@chakra-ui/react';
import { useEffect, useRef, useState, type ReactNode } from 'react';
import { LuQrCode } from 'react-icons/lu';
import { dialogText, T, type ServerError } from '@web/foundation';
import { ErrorDialog, PageHeading } from '@web/frame';
import { MaterialCard, QRNotFoundDialog, useQRCodeReader } from '@web/controls';
import { useGetStockOutputDetails } from '../api/stockOutputDetails';
import type { StockMaterial } from '../api/singleStockOutputDetails';

export interface SurgeryMaterialReaderProps {
  surgeryId: number;
  title?: ReactNode;
  subtitle?: ReactNode;
  checkPrefix?: boolean;
  isDuplicate: (barcode: string | null | undefined) => boolean;
  onRead: (material: StockMaterial) => void;
}

type Shown =
  | { kind: 'none' }
  | { kind: 'notFound' }
  | { kind: 'alreadyRead'; material: StockMaterial }
  | { kind: 'mismatch'; material: StockMaterial };

// The test of a code no material has: the server's word for it differs with the look-up.
const isUnknown = (error: ServerError) => error.code === 'NOT_FOUND' || error.code === 'UNEXISTING_QR_CODE';

export function SurgeryMaterialReader({
  surgeryId,
  title = 'qrcode:read',
  subtitle,
  checkPrefix = false,
  isDuplicate,
  onRead,
}: SurgeryMaterialReaderProps) {
  const { qrCode, resetQRCode, isValidQRCode } = useQRCodeReader();
  // Set after the reader's own effects: from then on its key listener is in place.
  const [listening, setListening] = useState(false);
  useEffect(() => setListening(true), []);
  const lookup = useGetStockOutputDetails();
  const [shown, setShown] = useState<Shown>({ kind: 'none' });
  const handled = useRef<string | undefined>(undefined);
  const latest = useRef({ isDuplicate, onRead });
  latest.current = { isDuplicate, onRead };

  useEffect(() => {
    if (qrCode === undefined) {
      handled.current = undefined;
      return;
    }
    if (handled.current === qrCode) return;
    handled.current = qrCode;
    const code = qrCode;
    // A code without the kiosk's prefix cannot be a kit's.
    const ask = (entity: 'Kit' | 'Item') =>
      lookup.mutate(
        { stockOutputInput: { surgeryId, barcode: code, entity, allowNonRelatedEntities: true } },
        {
          onSuccess: (material) => {
            const found = { ...material, entity: material.entity ?? entity };
            if (latest.current.isDuplicate(found.barcode)) {
              setShown({ kind: 'alreadyRead', material: found });
              return;
            }
            latest.current.onRead(found);
            resetQRCode();
          },
          onError: (error) => {
            if (isUnknown(error) && entity === 'Kit') ask('Item');
            else if (isUnknown(error)) setShown({ kind: 'notFound' });
            else if (error.code?.endsWith('MISMATCH'))
              setShown({ kind: 'mismatch', material: (error.data ?? {}) as unknown as StockMaterial });
            else resetQRCode();
          },
        },
      );
    ask(checkPrefix && !isValidQRCode ? 'Item' : 'Kit');
    // One look-up per held code.
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [qrCode]);

  const close = () => {
    setShown({ kind: 'none' });
    resetQRCode();
  };
  const material = 'material' in shown ? shown.material : undefined;
  return (
    <Flex direction="column" align="center" gap="6" w="full" py="6" data-read-panel={listening ? 'listening' : ''}>
      <PageHeading icon={LuQrCode} title={typeof title === 'string' ? dialogText(title) : title}>
        {typeof subtitle === 'string'
          ? dialogText(subtitle)
          : (subtitle ?? T('qrcode:instructions:default', { entity: T('common:material') }))}
      </PageHeading>
      {lookup.isPending && <Spinner size="lg" data-read-spinner />}
      <QRNotFoundDialog open={shown.kind === 'notFound'} onClose={close} />
      <ErrorDialog
        open={shown.kind === 'alreadyRead'}
        noCloseButton
        noBackIcon
        title={T('qrcode:qrAlreadyScannedGeneric:title', { entity: T('common:material') })}
        message={T('qrcode:qrAlreadyScannedGeneric:message')}
        confirmButtonLabel="back"
        onConfirm={close}
        onClose={close}
      />
      <ErrorDialog
        open={shown.kind === 'mismatch'}
        noCloseButton
        noBackIcon
        title={T('surgery:entityMismatch', { entity: material?.entity ?? T('common:material') })}
        message="qrcode:invalidForSurgery"
        confirmButtonLabel="back"
        onConfirm={close}
        onClose={close}
      >
        {material?.name && (
          <Box w="20rem" mx="auto">
            <MaterialCard data={{ ...material, entity: material.entity ?? undefined }} />
          </Box>
        )}
      </ErrorDialog>
    </Flex>
  );
}
