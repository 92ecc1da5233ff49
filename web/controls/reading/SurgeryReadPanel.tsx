// Reading the material of one surgery by its code: asked as a kit, then as an item (or, for a code
// without the kiosk's prefix, as the flow says); material of another surgery opens the mismatch
// dialog, a code already in the list the already-read dialog. A refused code stays held until its
// dialog is closed, so a later read cannot hide it.
import { useEffect, useRef, useState, type ReactNode } from 'react';
import { LuQrCode } from 'react-icons/lu';
import { dialogText, errorDataOf, T, type ServerError } from '@web/foundation';
import { ErrorDialog, PageHeading } from '@web/frame';
import { Spinner } from '@web/foundation/ui';
import { Box, Flex } from 'styled-system/jsx';
import { MaterialCard } from '../lists/cards';
import type { MaterialRecord } from '../lists/entities';
import { isMaterialDetails } from '../surgery/api/stockOutputDetails';
import { InvalidQRDialog, QRAlreadyReadDialog, QRNotFoundDialog } from './QRDialogs';
import { useQRCodeReader } from './useQRCodeReader';

export type SurgeryMaterial = Omit<MaterialRecord, 'entity'> & { entity?: string | null };

export interface SurgeryReadPanelProps<M extends SurgeryMaterial> {
  title: ReactNode;
  subtitle: ReactNode;
  /** The server's answer for a code: `entity` unset asks for whatever the code is, a container too. */
  lookup: (barcode: string, entity?: 'Kit' | 'Item') => Promise<M[]>;
  /** The error codes that mean no material has the code; they differ with the look-up. */
  unknownCodes?: readonly string[];
  /** A code without the kiosk's prefix cannot be a kit's: asked as an item, or as anything at all. */
  unprefixed?: 'Item' | 'any';
  /**
   * Such a code is also said to be invalid while it is asked: the dialog gives way to the answer, and
   * shows no more once a code of this panel went from the kit to the item look-up.
   */
  invalidUnprefixed?: boolean;
  /** Codes read meanwhile wait their turn instead of being dropped. */
  queue?: boolean;
  isRead: (barcode: string | null | undefined) => boolean;
  /** The materials of the answer not in the list yet. */
  onRead: (added: M[]) => void;
  /** A refusal's dialog opens: whatever the caller shows over the reader gives way to it. */
  onRefused?: () => void;
  /** The word for the material in the mismatch dialog's title. */
  mismatchEntity?: (material: SurgeryMaterial | undefined) => string | undefined;
  /** Why a material the server gave may not join this list, said in the already-read dialog. */
  refusal?: (material: M) => { title: string; message: string } | undefined;
}

type Shown<M> =
  | { kind: 'notFound' }
  | { kind: 'alreadyRead'; material?: M; title?: string; message?: string }
  | { kind: 'mismatch'; material?: SurgeryMaterial };

const alreadyReadCard = (material?: SurgeryMaterial) => ({
  id: material?.id,
  name: material?.name,
  photo: material?.photo,
  entity: material?.entity ?? 'Material',
});

export function SurgeryReadPanel<M extends SurgeryMaterial>({
  title,
  subtitle,
  lookup,
  unknownCodes = ['NOT_FOUND', 'UNEXISTING_QR_CODE'],
  unprefixed,
  invalidUnprefixed = false,
  queue = false,
  isRead,
  onRead,
  onRefused,
  mismatchEntity,
  refusal,
}: SurgeryReadPanelProps<M>) {
  const { qrCode, isValidQRCode, resetQRCode, listening } = useQRCodeReader(true, { queue });
  const [pending, setPending] = useState(false);
  const [shown, setShown] = useState<Shown<M>>();
  const [fellBack, setFellBack] = useState(false);
  const latest = useRef({ lookup, unknownCodes, unprefixed, isValidQRCode, isRead, onRead, onRefused, refusal });
  latest.current = { lookup, unknownCodes, unprefixed, isValidQRCode, isRead, onRead, onRefused, refusal };

  useEffect(() => {
    if (qrCode === undefined) return;
    let live = true;
    const code = qrCode;
    const current = latest.current;
    const unknown = (error: ServerError) => current.unknownCodes.includes(error.code ?? '');
    const ask = (entity?: 'Kit' | 'Item') =>
      current.lookup(code, entity).then(
        (materials) => ({ materials }),
        (error: ServerError) => ({ error }),
      );

    const accept = (reply: M[]) => {
      const { isRead: known, onRead: add } = latest.current;
      if (known(code)) {
        latest.current.onRefused?.();
        setShown({ kind: 'alreadyRead', material: reply.find((material) => material.barcode === code) });
        return;
      }
      for (const material of reply) {
        const refused = latest.current.refusal?.(material);
        if (!refused) continue;
        latest.current.onRefused?.();
        setShown({ kind: 'alreadyRead', material, ...refused });
        return;
      }
      const added = reply.filter((material) => !known(material.barcode));
      if (added.length > 0) add(added);
      resetQRCode();
    };
    const refuse = (error: ServerError) => {
      const mismatch = error.code?.endsWith('MISMATCH');
      if (!mismatch && !unknown(error)) return resetQRCode();
      latest.current.onRefused?.();
      if (mismatch) setShown({ kind: 'mismatch', material: errorDataOf(error, isMaterialDetails) });
      else setShown({ kind: 'notFound' });
    };

    const run = async () => {
      setPending(true);
      const first = current.isValidQRCode ? undefined : current.unprefixed;
      let answer = await ask(first === 'any' ? undefined : (first ?? 'Kit'));
      if (live && !first && 'error' in answer && unknown(answer.error)) {
        setFellBack(true);
        answer = await ask('Item');
      }
      if (!live) return;
      setPending(false);
      if ('error' in answer) refuse(answer.error);
      else accept(answer.materials);
    };
    void run();
    return () => {
      // The code was let go before its answer (the invalid-code dialog's buttons): the answer is dropped.
      live = false;
      setPending(false);
    };
  }, [qrCode, resetQRCode]);

  const close = () => {
    setShown(undefined);
    resetQRCode();
  };
  const invalid = invalidUnprefixed && qrCode !== undefined && !isValidQRCode && shown === undefined && !fellBack;
  const mismatch = shown?.kind === 'mismatch' ? shown.material : undefined;
  const alreadyRead = shown?.kind === 'alreadyRead' ? shown : undefined;
  return (
    <Flex
      direction="column"
      align="center"
      gap="6"
      w="full"
      py="6"
      data-reader
      data-read-panel={listening ? 'listening' : ''}
    >
      <PageHeading icon={LuQrCode} title={typeof title === 'string' ? dialogText(title) : title}>
        {typeof subtitle === 'string' ? dialogText(subtitle) : subtitle}
      </PageHeading>
      {pending && <Spinner size="lg" data-read-spinner />}
      <InvalidQRDialog open={invalid} onConfirm={resetQRCode} onClose={resetQRCode} />
      <QRNotFoundDialog open={shown?.kind === 'notFound'} onClose={close} />
      <QRAlreadyReadDialog
        open={alreadyRead !== undefined}
        entity={alreadyRead ? alreadyReadCard(alreadyRead.material) : null}
        title={alreadyRead?.title ?? T('qrcode:qrAlreadyScannedGeneric:title', { entity: T('common:material') })}
        description={
          alreadyRead?.message ?? T('qrcode:qrAlreadyScannedGeneric:message', { entity: T('common:material') })
        }
        onClose={close}
      />
      <EntityMismatchDialog
        open={shown?.kind === 'mismatch'}
        data={mismatch}
        entity={mismatchEntity?.(mismatch)}
        onClose={close}
      />
    </Flex>
  );
}

export interface EntityMismatchDialogProps {
  open: boolean;
  data?: SurgeryMaterial | null;
  /** The word for the material in the title; "Material" when unset. */
  entity?: string;
  onClose: () => void;
}

/** Material of another surgery, refused with its card when the server names it. */
export function EntityMismatchDialog({ open, data, entity, onClose }: EntityMismatchDialogProps) {
  return (
    <ErrorDialog
      open={open}
      noCloseButton
      noBackIcon
      title={T('surgery:entityMismatch', { entity: entity ?? T('equipment:label:material') })}
      message="qrcode:invalidForSurgery"
      confirmButtonLabel="back"
      onConfirm={onClose}
      onClose={onClose}
    >
      {data?.name && (
        <Box w="20rem" mx="auto" data-mismatch-material={data.barcode ?? ''}>
          <MaterialCard
            data={{ ...data, entity: data.entity ?? undefined }}
            showItemCount={data.entity?.toLowerCase() === 'kit'}
          />
        </Box>
      )}
    </ErrorDialog>
  );
}
