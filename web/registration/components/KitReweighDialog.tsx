import { useState } from 'react';
import { LuCircleCheck } from 'react-icons/lu';
import { useFormContext, WeighingPanel } from '@web/controls';
import { EntityType, registerPrecision, T } from '@web/foundation';
import { AppDialog, PageHeading } from '@web/frame';
import type { KitFormValues } from '../forms/schemas';
import { finishedEntriesOf } from './useKitItemsState';
import { entriesWeight, useKitWeighing } from '../edit/kitWeighing';

export interface KitReweighDialogProps {
  open: boolean;
  onClose: () => void;
}

/** The whole kit weighed again after its entries changed; both weights take the reading. */
export function KitReweighDialog({ open, onClose }: KitReweighDialogProps) {
  return open ? <Reweighing onClose={onClose} /> : null;
}

function Reweighing({ onClose }: { onClose: () => void }) {
  const { form } = useFormContext<KitFormValues>();
  const { setWeighedEntriesWeight } = useKitWeighing();
  const [panel, setPanel] = useState(0);
  const [emptyScale, setEmptyScale] = useState(false);
  const [finished, setFinished] = useState(false);
  const [reading, setReading] = useState<number>();

  const setWeights = (value: number | undefined) => {
    form.setValue('initialWeight', value);
    form.setValue('finalWeight', value);
  };

  const finish = () => {
    if (!reading) return;
    form.setValue('needToWeight', undefined);
    setWeighedEntriesWeight(entriesWeight(finishedEntriesOf(form.getValues('kitItems')).map(({ entry }) => entry)));
    setFinished(true);
  };

  return (
    <AppDialog
      open
      noCloseButton
      noConfirmButton={!emptyScale && !finished}
      confirmButtonLabel={T('action:continue')}
      colorPallete={finished ? 'green' : undefined}
      onClose={onClose}
      onConfirm={() => {
        if (finished) return onClose();
        setEmptyScale(false);
        setPanel((current) => current + 1);
      }}
    >
      {finished ? (
        <PageHeading variant="green" icon={LuCircleCheck} title={T('success:entityCheckedTitle', { entity: 'Kit' })}>
          {T('success:entityCheckedWithNextStep', { entity: 'kit' })}
        </PageHeading>
      ) : (
        <WeighingPanel
          key={panel}
          entity={EntityType.KIT}
          scalePrecision={registerPrecision}
          needToRemove
          placeOnScaleTitle={T('scale:placeOnScaleTitle', { entity: 'Kit' })}
          placeOnScaleSubtitle={T('scale:placeOnScaleMessage', { entity: 'Kit' })}
          onWeight={(value) => {
            if (value === 0) return setEmptyScale(true);
            setReading(value);
            setWeights(value);
          }}
          onTare={() => {
            setReading(undefined);
            setWeights(undefined);
          }}
          onWeightFinish={finish}
        />
      )}
    </AppDialog>
  );
}
