import { useEffect, useState } from 'react';
import { isDavroClient, pageLocation, T } from '@web/foundation';
import { ErrorDialog } from '@web/frame';
import { DivergenceWarningDialog, QRReadPanel, useStepperContext, type ConsultResult } from '@web/controls';
import { itemMaterial, kitMaterial } from './material';

export interface InspectionReadStepProps {
  isLight?: boolean;
  singleItemAllowed?: boolean;
  kitNotAllowed?: boolean;
  /** The step an item without linked items goes to. */
  itemStep: number;
  /** The step an item with linked items goes to. */
  linkedItemStep: number;
}

export function SingleItemNotAllowedDialog({ open, onClose }: { open: boolean; onClose: () => void }) {
  return (
    <ErrorDialog
      open={open}
      noCloseButton
      title="qrcode:singleItemNotAllowed:title"
      message="qrcode:singleItemNotAllowed:message"
      confirmButtonLabel="back"
      onConfirm={onClose}
      onClose={onClose}
    />
  );
}

export function KitNotAllowedDialog({ open, onClose }: { open: boolean; onClose: () => void }) {
  return (
    <ErrorDialog
      open={open}
      noCloseButton
      title="qrcode:kitNotAllowedForVestra:title"
      message="qrcode:kitNotAllowedForVestra:message"
      confirmButtonLabel="back"
      onConfirm={onClose}
      onClose={onClose}
    />
  );
}

/** The first reading of an inspection: the kit or item to inspect, by its code. */
export function InspectionReadStep({
  singleItemAllowed = false,
  kitNotAllowed = false,
  itemStep,
  linkedItemStep,
}: InspectionReadStepProps) {
  const { setSharedData, goToNextStep, setStep, setIsPrevButtonDisabled, setIsNextButtonDisabled } =
    useStepperContext();
  const [refused, setRefused] = useState<'item' | 'kit'>();
  const [warned, setWarned] = useState<ConsultResult>();
  const davro = isDavroClient();

  useEffect(() => {
    setIsPrevButtonDisabled(true);
    setIsNextButtonDisabled(true);
  }, [setIsPrevButtonDisabled, setIsNextButtonDisabled]);

  const onRead = (material: ConsultResult) => {
    if (refused || warned) return;
    if (material.entity === 'Item') {
      if (!davro && !singleItemAllowed) return setRefused('item');
      const item = itemMaterial(material);
      setSharedData(item);
      setStep(item.isLinkedItemsInspection ? linkedItemStep : itemStep);
      return;
    }
    if (!davro && kitNotAllowed) return setRefused('kit');
    setSharedData(kitMaterial(material));
    if (material.hasWeightDivergence) setWarned(material);
    else goToNextStep();
  };

  const entity = T('label:material');
  return (
    <>
      <QRReadPanel
        expectedEntities={['Kit', 'Item']}
        entity="Material"
        title={T('qrcode:readWithEntity', { entity })}
        subtitle={T('qrcode:instructions:default', { entity })}
        onReadQRCode={onRead}
      />
      <SingleItemNotAllowedDialog open={refused === 'item'} onClose={() => setRefused(undefined)} />
      <KitNotAllowedDialog open={refused === 'kit'} onClose={() => setRefused(undefined)} />
      <DivergenceWarningDialog
        open={!!warned}
        entity={warned}
        onConfirm={goToNextStep}
        // Closing abandons this kit's inspection: the flow starts over.
        onClose={() => pageLocation.reload()}
      />
    </>
  );
}
