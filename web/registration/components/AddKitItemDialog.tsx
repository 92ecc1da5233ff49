import { Flex, Portal } from '@web/foundation/ui';
import { useEffect, useRef, useState } from 'react';
import { useWatch, useFormState } from 'react-hook-form';
import { LuCirclePlus, LuCircleCheck } from 'react-icons/lu';
import { StepperPanel, useFormContext, useStepperContext, type Step } from '@web/controls';
import { EntityType, T } from '@web/foundation';
import { PageHeading, PrimaryButton, SuccessDialog } from '@web/frame';
import { kitItemSchema, type KitFormValues, type KitItemFormValues } from '../forms/schemas';
import { KitItemEntryFields } from './KitItemEntryFields';
import { RegisterPhotoStep } from './RegisterPhotoStep';
import { RegisterQRStep } from './RegisterQRStep';
import { RegisterWeightStep } from './RegisterWeightStep';
import { finishedEntriesOf } from './useKitItemsState';

const finishedOnly = (entries: KitItemFormValues[] | undefined) => finishedEntriesOf(entries).map(({ entry }) => entry);

/** A button that opens the full registration of new entries, one after the other. */
export function AddKitItemDialog({ onClose }: { onClose?: () => void }) {
  const { form } = useFormContext<KitFormValues>();
  const [open, setOpen] = useState(false);
  const end = () => {
    // An entry left half done is dropped: it would hold the kit's validation back unseen.
    form.setValue('kitItems', finishedOnly(form.getValues('kitItems')), { shouldValidate: true });
    setOpen(false);
    onClose?.();
  };
  return (
    <>
      <PrimaryButton
        size="2xl"
        flex="none"
        w="full"
        py="10"
        fontSize="2xl"
        onClick={() => setOpen(true)}
        data-add-kit-item
      >
        <LuCirclePlus /> {T('action:addNew', { label: T('entity:item') })}
      </PrimaryButton>
      {open && (
        <Portal>
          <AddingSteps onEnd={end} />
        </Portal>
      )}
    </>
  );
}

function useNewEntryPath() {
  const { form } = useFormContext<KitFormValues>();
  const count = finishedEntriesOf(useWatch({ control: form.control, name: 'kitItems' })).length;
  return { index: count, fieldName: `kitItems.${count}` };
}

function AddingSteps({ onEnd }: { onEnd: () => void }) {
  const steps: Step[] = [
    { title: 'QR Code', component: <NewEntryQRStep onEnd={onEnd} /> },
    { title: 'Cadastro', component: <NewEntryDataStep /> },
    { title: 'Foto', component: <NewEntryPhotoStep /> },
    { title: 'Conferência', component: <NewEntryWeightStep /> },
    { component: <NewEntryDoneStep onEnd={onEnd} /> },
  ];
  return <StepperPanel steps={steps} onClose={onEnd} zIndex={60} data-add-kit-item-steps />;
}

function NewEntryQRStep({ onEnd }: { onEnd: () => void }) {
  const { form } = useFormContext<KitFormValues>();
  const { goToNextStep, setHandlePrevAction, setIsPrevButtonDisabled } = useStepperContext();
  const { fieldName } = useNewEntryPath();
  const [cleared, setCleared] = useState(false);

  useEffect(() => {
    form.setValue('kitItems', finishedOnly(form.getValues('kitItems')));
    setCleared(true);
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, []);

  // After the code step's own settings (a child's effects run first): back leaves the adding, not the page.
  useEffect(() => {
    if (!cleared) return;
    setHandlePrevAction(onEnd);
    setIsPrevButtonDisabled(false);
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [cleared]);

  if (!cleared) return null;
  return (
    <RegisterQRStep
      entity={EntityType.KIT_ITEM}
      fieldName={`${fieldName}.barcode`}
      withoutQRCodeLabel={T('qrcode:registerWithoutQrCode')}
      continueWithoutQRCode={() => {
        form.setValue(`${fieldName}.barcode` as never, null as never);
        goToNextStep();
      }}
      // The already-registered dialog closed: wait for another code.
      onClose={() => undefined}
    />
  );
}

function NewEntryDataStep() {
  const { form } = useFormContext<KitFormValues>();
  const { setIsNextButtonDisabled } = useStepperContext();
  const { fieldName } = useNewEntryPath();
  const entry = useWatch({ control: form.control, name: fieldName as never }) as KitItemFormValues | undefined;
  // The entry by its own rules, and the kit as a whole: a kit that cannot be saved takes no more entries.
  const { isValid: formValid } = useFormState({ control: form.control });
  const isValid = kitItemSchema.isValidSync(entry ?? {}) && formValid;

  useEffect(() => {
    const flag = Boolean(form.getValues(`${fieldName}.isPackage` as never));
    form.setValue(`${fieldName}.isPackage` as never, flag as never);
    void form.trigger(fieldName as never);
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, []);
  useEffect(() => setIsNextButtonDisabled(!isValid), [isValid, setIsNextButtonDisabled]);

  return (
    <Flex direction="column" py="6" w="full">
      <KitItemEntryFields fieldName={fieldName} />
    </Flex>
  );
}

function NewEntryPhotoStep() {
  const { fieldName } = useNewEntryPath();
  return <RegisterPhotoStep entity={EntityType.ITEM} fieldName={`${fieldName}.photo`} />;
}

function NewEntryWeightStep() {
  const { goToNextStep } = useStepperContext();
  const { fieldName } = useNewEntryPath();
  const [done, setDone] = useState(false);
  return (
    <>
      <RegisterWeightStep entity={EntityType.ITEM} fieldName={`${fieldName}.weight`} onConfirm={() => setDone(true)} />
      <SuccessDialog
        open={done}
        noCloseButton
        noCloseIcon
        title={T('success:goodJob')}
        message={T('success:entityChecked', { entity: 'item' })}
        onConfirm={() => {
          setDone(false);
          goToNextStep();
        }}
      />
    </>
  );
}

function NewEntryDoneStep({ onEnd }: { onEnd: () => void }) {
  const { form } = useFormContext<KitFormValues>();
  const { setPrevLabel, setHandlePrevAction, setIsPrevButtonDisabled, setNextLabel, setHandleNextAction, resetStep } =
    useStepperContext();
  const { fieldName } = useNewEntryPath();
  const finished = useRef(false);

  useEffect(() => {
    if (!finished.current) {
      finished.current = true;
      form.setValue(`${fieldName}.isFinished` as never, true as never);
    }
    setPrevLabel('addAnother', { label: 'item' });
    setHandlePrevAction(resetStep);
    setIsPrevButtonDisabled(false);
    setNextLabel('backAndFinish');
    setHandleNextAction(onEnd);
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, []);

  return (
    <Flex direction="column" align="center" py="10" px="6" data-kit-item-added>
      <PageHeading variant="green" icon={LuCircleCheck} title={T('success:entityCreated:title', { entity: 'item' })}>
        {T('success:entityCreated:message', { entity: 'item' })}
      </PageHeading>
    </Flex>
  );
}
