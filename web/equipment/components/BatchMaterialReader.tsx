import { Flex } from 'styled-system/jsx';
import {
  QRAlreadyReadDialog,
  QRLookupErrorDialog,
  QRNotFoundDialog,
  useQRCodeReader,
  useStepperContext,
} from '@web/controls';
import { EntityType, T, type ServerError } from '@web/foundation';
import { ErrorDialog, PageHeading } from '@web/frame';
import { useEffect, useRef, useState } from 'react';
import { LuQrCode } from 'react-icons/lu';
import { useEntityDetailsByBarcode } from '../api/entityDetailsByBarcode';
import type { BatchMaterial } from '../api/types';
import { LinkStep, readListOf, type LinkSharedData } from '../model/link';

type ReaderDialog =
  | { kind: 'notFound' }
  | { kind: 'failed' }
  | { kind: 'kitItem' }
  | { kind: 'alreadyRead'; material: BatchMaterial }
  | { kind: 'alreadyLinked'; data: Record<string, unknown> };

const NOT_FOUND = ['UNEXISTING_QR_CODE', 'NOT_FOUND'];
const HELD = ['BATCH_IN_CLEANING', 'BATCH_IN_FAILURE'];

/** Reads one code at a time and adds the material it names to the stepper's read list. */
export function BatchMaterialReader({ title, text }: { title?: string; text?: string }) {
  const stepper = useStepperContext();
  const [dialog, setDialog] = useState<ReaderDialog>();
  const { qrCode, resetQRCode } = useQRCodeReader(dialog === undefined);
  const lookup = useEntityDetailsByBarcode();
  const { mutate } = lookup;
  // The reply lands on the list as it is then: a deletion made while the look-up ran stays deleted.
  const latest = useRef(stepper);
  latest.current = stepper;

  useEffect(() => {
    if (!qrCode) return;
    mutate(
      { barcode: qrCode },
      {
        onSuccess: (material) => {
          const { sharedData, setSharedData, value, goToNextStep } = latest.current;
          if (readListOf(sharedData).data.some((entry) => entry.barcode === material.barcode)) {
            setDialog({ kind: 'alreadyRead', material });
            return;
          }
          // A kit item travels inside its kit; a batch takes whole kits and single items only.
          if (material.entity === EntityType.KIT_ITEM) {
            setDialog({ kind: 'kitItem' });
            return;
          }
          setSharedData((current: unknown) => {
            const shared = readListOf(current);
            if (shared.data.some((entry) => entry.barcode === material.barcode)) return current;
            return { ...shared, data: [...shared.data, material] } satisfies LinkSharedData;
          });
          if (value === LinkStep.INPUT_STEP) goToNextStep();
          resetQRCode();
        },
        onError: (error: ServerError) => {
          if (NOT_FOUND.includes(error.code)) setDialog({ kind: 'notFound' });
          else if (HELD.includes(error.code)) setDialog({ kind: 'alreadyLinked', data: error.data ?? {} });
          else {
            console.error('Failed to look the material up:', error);
            setDialog({ kind: 'failed' });
          }
        },
      },
    );
    // One look-up per committed code.
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [qrCode]);

  const close = () => {
    setDialog(undefined);
    resetQRCode();
  };
  const material = T('common:material');
  const held = dialog?.kind === 'alreadyLinked' ? dialog.data : undefined;
  return (
    <Flex direction="column" align="center" w="full" data-batch-reader data-reading={lookup.isPending || undefined}>
      <PageHeading variant="indigo" icon={LuQrCode} title={title ?? T('qrcode:readWithEntity', { entity: material })}>
        {text ?? T('qrcode:instructions:toLinkMaterialWithEquipment')}
      </PageHeading>
      <QRNotFoundDialog open={dialog?.kind === 'notFound'} onClose={close} />
      <QRLookupErrorDialog open={dialog?.kind === 'failed'} onClose={close} />
      <ErrorDialog
        open={dialog?.kind === 'kitItem'}
        noCloseButton
        title={T('equipment:material:kitItemNotAllowed:title')}
        message={T('equipment:material:kitItemNotAllowed:description')}
        confirmButtonLabel="back"
        onConfirm={close}
        onClose={close}
      />
      <QRAlreadyReadDialog
        open={dialog?.kind === 'alreadyRead'}
        title={T('qrcode:qrAlreadyScannedGeneric:title', { entity: material })}
        description={T('qrcode:qrAlreadyScannedGeneric:message', { entity: material })}
        entity={
          dialog?.kind === 'alreadyRead'
            ? {
                entity: dialog.material.entity,
                id: dialog.material.id,
                name: dialog.material.name,
                photo: dialog.material.photo,
              }
            : null
        }
        onClose={close}
      />
      <QRAlreadyReadDialog
        open={held !== undefined}
        title={T('equipment:material:alreadyLinked:title')}
        description={T('equipment:material:alreadyLinked:description', {
          batch: held?.batch,
          equipmentName: held?.equipmentName,
          batchStatus: held?.batchStatus ? T(`equipment:batch:status:${String(held.batchStatus)}`).toLowerCase() : '',
        })}
        entity={
          held
            ? { entity: EntityType.KIT, name: String(held.name ?? ''), photo: (held.photo as string | undefined) ?? '' }
            : null
        }
        onClose={close}
      />
    </Flex>
  );
}
