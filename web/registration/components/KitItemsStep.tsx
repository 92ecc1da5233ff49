import { Flex, Text } from '@web/foundation/ui';
import { useEffect, useState } from 'react';
import { useWatch } from 'react-hook-form';
import { useFormContext, useStepperContext } from '@web/controls';
import { EntityType, T } from '@web/foundation';
import { AppDialog, SuccessDialog } from '@web/frame';
import { kitItemSchema, type KitFormValues } from '../forms/schemas';
import { FinishedKitItemsGrid } from './FinishedKitItemsGrid';
import { KitItemEntryFields } from './KitItemEntryFields';
import { RegisterPhotoStep } from './RegisterPhotoStep';
import { RegisterQRPanel } from './RegisterQRPanel';
import { RegisterWeightStep } from './RegisterWeightStep';
import { useKitItemsState } from './useKitItemsState';

type Phase = 'qr' | 'data' | 'photo' | 'weight' | 'done';

export function KitItemsCount({ count, canProceed }: { count: number; canProceed: boolean }) {
  return (
    <Text fontSize="xl" textAlign="center" data-entries-count={count}>
      <Text as="b">{count > 0 ? count : T('common:none')}</Text> {T('plural:addItem', { count })}
      {count > 0 && !canProceed ? ` ${T('validation:minimunRequiredNotice')}` : ''}
    </Text>
  );
}

/** Every item of the kit, one after the other: code or none, data, photo, weight. */
export function KitItemsStep() {
  const { form } = useFormContext<KitFormValues>();
  const stepper = useStepperContext();
  const state = useKitItemsState();
  const { finishedItems, canProceed, fieldName } = state;
  const [phase, setPhase] = useState<Phase>('qr');

  useEffect(() => {
    if (phase !== 'data') return;
    state.writePackageFlag();
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [phase, fieldName]);

  // Validity straight from the schema: asking the form would change its errors, and with them this check.
  const entry: unknown = useWatch({ control: form.control, name: fieldName as never });
  const entryValid = kitItemSchema.isValidSync(entry ?? {});

  const editingCode = phase === 'qr' && state.editing !== undefined;
  const anyFinished = finishedItems.length > 0;

  useEffect(() => {
    if (phase === 'qr') {
      stepper.setPrevLabel('back');
      stepper.setHandlePrevAction(stepper.goToPrevStep);
      stepper.setIsPrevButtonDisabled(false);
      stepper.setNextLabel('complete', { label: 'registration' });
      stepper.setHandleNextAction(() => {
        state.keepFinished();
        stepper.goToNextStep();
      });
      stepper.setIsNextButtonDisabled(!canProceed);
      // The kit can be completed once it has an entry; until then there is nothing to complete.
      stepper.setNextButtonLook(anyFinished ? { colorPalette: 'green' } : { hidden: true });
    } else if (phase === 'data') {
      stepper.setNextButtonLook(undefined);
      stepper.setPrevLabel('back');
      stepper.setHandlePrevAction(() => {
        state.dropUnfinishedCode();
        setPhase('qr');
      });
      stepper.setIsPrevButtonDisabled(false);
      stepper.setNextLabel('next');
      stepper.setHandleNextAction(() => setPhase('photo'));
      stepper.setIsNextButtonDisabled(!entryValid);
    }
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [phase, canProceed, entryValid, anyFinished]);

  const reopen = () => {
    state.dropUnfinishedCode();
    state.setEditing(undefined);
    setPhase('qr');
  };

  const qrHandlers = {
    entity: EntityType.KIT_ITEM,
    fieldName: `${fieldName}.barcode`,
    withoutQRCodeLabel: T('qrcode:registerWithoutQrCode'),
    continueWithoutQRCode: () => {
      form.setValue(`${fieldName}.barcode` as never, null as never);
      setPhase('data');
    },
    onReadQRCode: () => setPhase('data'),
    onCloseExistingItemDialog: reopen,
  };

  return (
    <Flex direction="column" align="center" gap="6" py="4" w="full" data-kit-items-step={phase}>
      {phase === 'qr' && !editingCode && (
        <>
          <RegisterQRPanel
            key={state.indexItem}
            {...qrHandlers}
            title={anyFinished ? T('common:addMoreItems') : T('action:add', { label: T('label:items') })}
          />
          <KitItemsCount count={finishedItems.length} canProceed={canProceed} />
          {anyFinished && (
            <FinishedKitItemsGrid
              finishedItems={finishedItems}
              onDelete={state.deleteEntry}
              onEdit={(index) => state.setEditing(index)}
            />
          )}
        </>
      )}
      {/* A finished entry's code: a new one goes on through its data, photo and weight; leaving keeps its own. */}
      <AppDialog
        open={editingCode}
        noBackIcon
        noConfirmButton
        closeButtonLabel="leave"
        onClose={reopen}
        data-edit-entry-code
      >
        {editingCode && (
          <RegisterQRPanel
            key={state.indexItem}
            {...qrHandlers}
            title={T('action:edit', { label: T('label:qrCode') })}
            currentQRCode={form.getValues(`${fieldName}.barcode` as never) as string | null | undefined}
          />
        )}
      </AppDialog>
      {phase === 'data' && <KitItemEntryFields fieldName={fieldName} />}
      {phase === 'photo' && (
        <RegisterPhotoStep
          entity={EntityType.ITEM}
          fieldName={`${fieldName}.photo`}
          onBack={() => setPhase('data')}
          onConfirm={() => setPhase('weight')}
        />
      )}
      {phase === 'weight' && (
        <RegisterWeightStep
          entity={EntityType.ITEM}
          fieldName={`${fieldName}.weight`}
          onConfirm={() => setPhase('done')}
        />
      )}
      <SuccessDialog
        open={phase === 'done'}
        noCloseButton
        title={T('success:entityCreated:title', { entity: 'item' })}
        message={T('success:entityCreated:message', { entity: 'item' })}
        onConfirm={() => {
          state.finishEntry();
          setPhase('qr');
        }}
        onClose={() => {
          state.finishEntry();
          setPhase('qr');
        }}
      />
    </Flex>
  );
}
