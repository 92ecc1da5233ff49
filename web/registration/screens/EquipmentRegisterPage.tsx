import { Flex } from '@web/foundation/ui';
import { useEffect, useState } from 'react';
import { LuClipboardCheck } from 'react-icons/lu';
import {
  EquipmentCard,
  FormContainer,
  FormMode,
  PhotoStep,
  StepFormGate,
  StepperPanel,
  useFormContext,
  useStepperContext,
  type Step,
} from '@web/controls';
import { RichText, T, useNavigation } from '@web/foundation';
import { ErrorDialog, PageHeading, SecondaryButton } from '@web/frame';
import { useCreateEquipment } from '../api/createEquipment';
import { EquipmentDataFields } from '../components/EquipmentDataFields';
import { SaveResultDialogs } from '../components/SaveResultDialogs';
import { EQUIPMENT_DEFAULT_PICTURE, equipmentCreationInput } from '../forms/mappers';
import { equipmentSchema, type EquipmentFormValues } from '../forms/schemas';

export function EquipmentRegisterPage() {
  return (
    <FormContainer<EquipmentFormValues>
      action={FormMode.CREATE}
      formSchema={equipmentSchema}
      mode="onChange"
      shouldFocusError={false}
    >
      <EquipmentRegisterSteps />
    </FormContainer>
  );
}

function EquipmentRegisterSteps() {
  const { handleCloseForm } = useFormContext();
  const steps: Step[] = [
    {
      title: T('step:common:register'),
      component: (
        <StepFormGate py="6">
          <EquipmentDataFields />
        </StepFormGate>
      ),
    },
    { title: T('step:common:photo'), component: <PhotoStep defaultPhoto={EQUIPMENT_DEFAULT_PICTURE} /> },
    { title: T('step:common:review'), component: <EquipmentReviewStep /> },
  ];
  return <StepperPanel steps={steps} onClose={() => void handleCloseForm()} />;
}

function EquipmentReviewStep() {
  const { form } = useFormContext<EquipmentFormValues>();
  const { setNextLabel, setHandleNextAction, setIsNextButtonDisabled, setIsPrevButtonDisabled, goToPrevStep } =
    useStepperContext();
  const { navigate } = useNavigation();
  const create = useCreateEquipment();
  const values = form.getValues();

  const [pictureUnread, setPictureUnread] = useState(false);

  const save = async () => {
    if (create.isPending) return;
    let input;
    try {
      input = await equipmentCreationInput(form.getValues());
    } catch (error) {
      // The picture is read before anything is sent: nothing was saved, and the operator is told so.
      console.error('The equipment picture could not be read:', error);
      setPictureUnread(true);
      return;
    }
    create.mutate({ input });
  };

  useEffect(() => {
    setNextLabel('save');
    setIsPrevButtonDisabled(true);
    setHandleNextAction(() => void save());
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, []);
  useEffect(() => setIsNextButtonDisabled(create.isPending), [create.isPending, setIsNextButtonDisabled]);

  const type = values.sterilizationType;
  return (
    <Flex direction="column" align="center" gap="6" py="6" px="6" data-equipment-review>
      <PageHeading variant="green" icon={LuClipboardCheck} title={T('equipment:equipmentSummary:title')}>
        {T('equipment:equipmentSummary:description')}
      </PageHeading>
      <EquipmentCard
        name={values.name}
        license={values.license}
        photo={values.photo}
        lastBatch={values.lastBatch}
        sterilizationType={type ? { id: Number(type.value), name: type.label } : undefined}
      />
      <SecondaryButton
        onClick={() => {
          form.setValue('photo', undefined);
          goToPrevStep();
        }}
      >
        {T('action:replacePhoto')}
      </SecondaryButton>
      <SaveResultDialogs
        isSuccess={create.isSuccess}
        error={create.error}
        title={`${T('success:entityCreated:title', { entity: T('entity:equipment') })}!`}
        noCloseButton
        confirmButtonLabel={T('action:leave')}
        onConfirm={() => navigate('/home')}
        onRetry={save}
      >
        <RichText
          i18nKey="success:entityCreated:messageBold"
          values={{ entity: T('entity:equipment').toLowerCase(), name: `${values.name ?? ''}`.toUpperCase() }}
        />
      </SaveResultDialogs>
      <ErrorDialog
        open={pictureUnread}
        noCloseButton
        message={T('error:registration:pictureUnread')}
        confirmButtonLabel="back"
        onConfirm={() => setPictureUnread(false)}
        onClose={() => setPictureUnread(false)}
      />
    </Flex>
  );
}
