// The reader of the reception, the room input (and the stock output): each read code is asked of the
// server for this surgery and its new materials join the read list. Codes are taken one at a time, in
// the order they were read; a code read meanwhile waits its turn.
import { useEffect, useRef, useState } from 'react';
import { LuQrCode } from 'react-icons/lu';
import { QRAlreadyReadDialog, QRNotFoundDialog, useQRCodeReader, useStepperContext } from '@web/controls';
import { T, type ServerError } from '@web/foundation';
import { PageHeading, SuccessDialog } from '@web/frame';
import { useStockOutputContainerDetails } from '../api/stockOutputContainerDetails';
import type { MaterialDetails, StockOutputInput } from '../api/stockOutputDetails';
import { useSurgeryFlowField } from './flowState';
import { EntityMismatchDialog } from './pieces';

export interface SurgeryMaterialReaderProps {
  title?: string;
  subtitle?: string;
  surgeryId: number;
  checkIsValidQRCode?: boolean;
  allowNonRelatedEntities?: boolean;
}

type Shown =
  | { kind: 'notFound' }
  | { kind: 'alreadyRead'; material?: MaterialDetails }
  | { kind: 'mismatch'; material?: MaterialDetails }
  | { kind: 'success' };

const alreadyReadCard = (material?: MaterialDetails) => ({
  id: material?.id,
  name: material?.name,
  photo: material?.photo,
  entity: material?.entity ?? 'Material',
});

const isMismatch = (error: ServerError) => error.code?.endsWith('MISMATCH');

export function SurgeryMaterialReader({
  title = T('qrcode:read'),
  subtitle = T('qrcode:instructions:toLinkMaterialOrContainer'),
  surgeryId,
  checkIsValidQRCode,
  allowNonRelatedEntities,
}: SurgeryMaterialReaderProps) {
  const { qrCode, isValidQRCode, resetQRCode } = useQRCodeReader(true, { queue: true });
  const { read, write } = useSurgeryFlowField();
  const { value: stepIndex, goToNextStep } = useStepperContext();
  const { mutateAsync } = useStockOutputContainerDetails();
  const [shown, setShown] = useState<Shown>();
  const latest = useRef({ surgeryId, allowNonRelatedEntities, checkIsValidQRCode, isValidQRCode });
  latest.current = { surgeryId, allowNonRelatedEntities, checkIsValidQRCode, isValidQRCode };

  useEffect(() => {
    if (qrCode === undefined) return;
    let live = true;
    const code = qrCode;
    const {
      surgeryId: id,
      allowNonRelatedEntities: allow,
      checkIsValidQRCode: check,
      isValidQRCode: valid,
    } = latest.current;
    const ask = (input: StockOutputInput) => mutateAsync({ stockOutputInput: input });

    const accept = (reply: MaterialDetails[]) => {
      const state = read();
      const entities = state.entities ?? [];
      const known = new Set(entities.map((material) => material.barcode));
      if (known.has(code)) {
        // The code stays held until the operator closes the dialog.
        setShown({ kind: 'alreadyRead', material: reply.find((material) => material.barcode === code) });
        return;
      }
      const added = reply.filter((material) => !known.has(material.barcode));
      if (added.length > 0) {
        write({ ...state, entities: [...entities, ...added] });
        setShown({ kind: 'success' });
      }
      resetQRCode();
    };
    // A refused read keeps its code until its dialog is closed, so a later read cannot hide it.
    const refuse = (error: ServerError, notFoundShown: boolean) => {
      if (isMismatch(error)) setShown({ kind: 'mismatch', material: error.data as unknown as MaterialDetails });
      else if (notFoundShown && error.code === 'NOT_FOUND') setShown({ kind: 'notFound' });
      else resetQRCode();
    };

    const run = async () => {
      if (check && !valid) {
        try {
          accept(await ask({ surgeryId: id, barcode: code }));
        } catch (error) {
          if (live) refuse(error as ServerError, true);
        }
        return;
      }
      try {
        accept(await ask({ surgeryId: id, barcode: code, entity: 'Kit', allowNonRelatedEntities: allow }));
        return;
      } catch (error) {
        if (!live) return;
        if ((error as ServerError).code !== 'NOT_FOUND') return refuse(error as ServerError, false);
      }
      try {
        accept(await ask({ surgeryId: id, barcode: code, entity: 'Item', allowNonRelatedEntities: allow }));
      } catch (error) {
        if (live) refuse(error as ServerError, true);
      }
    };
    void run();
    return () => {
      live = false;
    };
  }, [qrCode, mutateAsync, read, write, resetQRCode]);

  const closeRefusal = () => {
    setShown(undefined);
    resetQRCode();
  };

  return (
    <>
      <PageHeading icon={LuQrCode} title={title} px={{ base: '4', xl: '16' }} data-reader>
        {subtitle}
      </PageHeading>
      <QRNotFoundDialog open={shown?.kind === 'notFound'} onClose={closeRefusal} />
      <QRAlreadyReadDialog
        open={shown?.kind === 'alreadyRead'}
        entity={shown?.kind === 'alreadyRead' ? alreadyReadCard(shown.material) : null}
        title={T('qrcode:qrAlreadyScannedGeneric:title', { entity: T('common:material') })}
        description={T('qrcode:qrAlreadyScannedGeneric:message', { entity: T('common:material') })}
        onClose={closeRefusal}
      />
      <EntityMismatchDialog
        open={shown?.kind === 'mismatch'}
        data={shown?.kind === 'mismatch' ? shown.material : null}
        onClose={closeRefusal}
      />
      <SuccessDialog
        open={shown?.kind === 'success'}
        noCloseButton
        animation={false}
        title={T('success:read')}
        message={T('common:readOther', { entity: T('plural:material_other') })}
        onConfirm={() => {
          setShown(undefined);
          if (stepIndex === 0) goToNextStep();
        }}
        onClose={() => setShown(undefined)}
      />
    </>
  );
}
