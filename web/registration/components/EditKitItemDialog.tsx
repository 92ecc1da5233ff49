import { useRef, useState } from 'react';
import { useWatch } from 'react-hook-form';
import { useFormContext } from '@web/controls';
import { EntityType, T } from '@web/foundation';
import { AppDialog, SuccessDialog } from '@web/frame';
import { kitItemSchema, type KitFormValues, type KitItemFormValues } from '../forms/schemas';
import { KitItemEntryFields } from './KitItemEntryFields';
import { RegisterQRPanel } from './RegisterQRPanel';

export interface EditKitItemDialogProps {
  indexItem: number;
  onClose: () => void;
}

/** One finished entry's code, then its data; leaving midway puts the entry back as it was. */
export function EditKitItemDialog({ indexItem, onClose }: EditKitItemDialogProps) {
  const { form } = useFormContext<KitFormValues>();
  const fieldName = `kitItems.${indexItem}`;
  const before = useRef<KitItemFormValues>(structuredClone(form.getValues(fieldName as never) as KitItemFormValues));
  const [phase, setPhase] = useState<'qr' | 'data' | 'done'>('qr');
  const entry = useWatch({ control: form.control, name: fieldName as never }) as KitItemFormValues | undefined;
  const isValid = kitItemSchema.isValidSync(entry ?? {});

  const restore = () => {
    form.setValue(fieldName as never, before.current as never, { shouldValidate: true });
    onClose();
  };

  return (
    <>
      <AppDialog open={phase === 'qr'} noBackIcon noConfirmButton onClose={restore}>
        <RegisterQRPanel
          entity={EntityType.KIT_ITEM}
          fieldName={`${fieldName}.barcode`}
          currentQRCode={before.current.barcode}
          withoutQRCodeLabel={T('qrcode:registerWithoutQrCode')}
          continueWithoutQRCode={() => {
            form.setValue(`${fieldName}.barcode` as never, null as never);
            setPhase('data');
          }}
          onReadQRCode={() => setPhase('data')}
          onCloseExistingItemDialog={restore}
        />
      </AppDialog>
      <AppDialog
        open={phase === 'data'}
        noBackIcon
        confirmButtonLabel={T('action:save')}
        disabledConfirmButton={!isValid}
        onClose={restore}
        onConfirm={() => {
          void form.trigger(fieldName as never).then((valid) => valid && setPhase('done'));
        }}
      >
        <KitItemEntryFields fieldName={fieldName} />
      </AppDialog>
      <SuccessDialog
        open={phase === 'done'}
        noCloseButton
        title={T('success:entityUpdated:title', { entity: 'item' })}
        message={T('success:entityUpdated:message', { entity: 'item' })}
        onConfirm={onClose}
        onClose={onClose}
      />
    </>
  );
}
