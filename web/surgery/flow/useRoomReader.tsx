// The readers of the surgery room: each code is asked of the server for this surgery, one at a time.
import { useEffect, useRef, useState } from 'react';
import {
  EntityMismatchDialog,
  isMaterialDetails,
  QRNotFoundDialog,
  useQRCodeReader,
  useStockOutputDetails,
  type MaterialDetails,
} from '@web/controls';
import { errorDataOf, T, type ServerError } from '@web/foundation';
import { ErrorDialog, SuccessDialog } from '@web/frame';

export interface RoomReaderOptions {
  surgeryId: number;
  /** True when the code needs no request (not a used material, already read, ...). */
  skip: (code: string) => boolean;
  /** The material the server answered; true opens the success dialog. */
  accept: (material: MaterialDetails) => boolean | void;
}

type Shown =
  { kind: 'notFound' } | { kind: 'mismatch'; material?: MaterialDetails } | { kind: 'failed' } | { kind: 'success' };

export function useRoomReader({ surgeryId, skip, accept }: RoomReaderOptions) {
  const { qrCode, resetQRCode } = useQRCodeReader(true, { queue: true });
  const { mutateAsync } = useStockOutputDetails();
  const [shown, setShown] = useState<Shown>();
  const latest = useRef({ surgeryId, skip, accept });
  latest.current = { surgeryId, skip, accept };

  useEffect(() => {
    if (qrCode === undefined) return;
    let live = true;
    const code = qrCode;
    const { surgeryId: id, skip: skipCode } = latest.current;
    if (skipCode(code)) {
      resetQRCode();
      return;
    }
    mutateAsync({ stockOutputInput: { surgeryId: id, barcode: code } })
      .then((material) => {
        if (!live) return;
        if (latest.current.accept(material)) setShown({ kind: 'success' });
        resetQRCode();
      })
      .catch((error: ServerError) => {
        if (!live) return;
        // A material of another surgery, kit or item, is refused with its dialog, never silently.
        if (error.code?.endsWith('MISMATCH'))
          setShown({ kind: 'mismatch', material: errorDataOf(error, isMaterialDetails) });
        else if (error.code === 'UNEXISTING_QR_CODE' || error.code === 'NOT_FOUND') setShown({ kind: 'notFound' });
        // A look-up that failed is said too: a scan is never dropped without a word.
        else setShown({ kind: 'failed' });
      });
    return () => {
      live = false;
    };
  }, [qrCode, mutateAsync, resetQRCode]);

  const closeRefusal = () => {
    setShown(undefined);
    resetQRCode();
  };

  return {
    successOpen: shown?.kind === 'success',
    closeSuccess: () => setShown((current) => (current?.kind === 'success' ? undefined : current)),
    refusals: (
      <>
        <QRNotFoundDialog open={shown?.kind === 'notFound'} onClose={closeRefusal} />
        <ErrorDialog
          open={shown?.kind === 'failed'}
          message={T('error:readLookupFailed')}
          noCloseButton
          onClose={closeRefusal}
          onConfirm={closeRefusal}
        />
        <EntityMismatchDialog
          open={shown?.kind === 'mismatch'}
          data={shown?.kind === 'mismatch' ? shown.material : null}
          onClose={closeRefusal}
        />
      </>
    ),
  };
}

/** "Material lido": the one-form text without its number. */
export const materialReadTitle = () => T('plural:materialRead_one', { count: 1 }).replace('1', '').trim();

export function ReadSuccessDialog({
  open,
  entity,
  onConfirm,
}: {
  open: boolean;
  entity: string;
  onConfirm: () => void;
}) {
  return (
    <SuccessDialog
      open={open}
      noCloseButton
      animation={false}
      title={materialReadTitle()}
      message={T('common:readOther', { entity })}
      onConfirm={onConfirm}
      onClose={onConfirm}
    />
  );
}
