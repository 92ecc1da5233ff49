import { Flex, Grid, Spinner } from '@web/foundation/ui';
import { useEffect, useState } from 'react';
import {
  draftStores,
  FormContainer,
  FormMode,
  ImageCard,
  isWithinTolerance,
  StepFormGate,
  StepperPanel,
  useFormContext,
  useStepperContext,
  WeightResult,
  type Step,
} from '@web/controls';
import { EntityType, pageLocation, registerPrecision, T } from '@web/foundation';
import { SuccessDialog } from '@web/frame';
import { useCreateKit } from '../api/createKit';
import { KitDataFields } from '../components/KitDataFields';
import { KitItemsStep } from '../components/KitItemsStep';
import { KitSummaryCard } from '../components/KitSummaryCard';
import { RegisterPhotoStep } from '../components/RegisterPhotoStep';
import { RegisterQRStep } from '../components/RegisterQRStep';
import { RegisterWeightStep } from '../components/RegisterWeightStep';
import { SaveResultDialogs } from '../components/SaveResultDialogs';
import { KitFormMapper } from '../forms/mappers';
import { kitSchema, type KitFormValues } from '../forms/schemas';

export const FIRST_WEIGHING_STEP = 3;

export function KitRegisterPage() {
  return (
    <FormContainer<KitFormValues>
      action={FormMode.CREATE}
      formSchema={kitSchema}
      mode="onChange"
      shouldFocusError={false}
      indexDBStore={draftStores.kits}
      getDraftFormValues={KitFormMapper.toIndexDBFormat}
    >
      <KitRegisterSteps />
    </FormContainer>
  );
}

function KitInitialWeighingStep() {
  const { goToNextStep } = useStepperContext();
  const [done, setDone] = useState(false);
  return (
    <>
      <RegisterWeightStep entity={EntityType.KIT} fieldName="initialWeight" onConfirm={() => setDone(true)} />
      <SuccessDialog
        open={done}
        noCloseButton
        title={T('success:goodJob')}
        message={T('common:addItemsToKit')}
        onConfirm={() => {
          setDone(false);
          goToNextStep();
        }}
        onClose={() => {
          setDone(false);
          goToNextStep();
        }}
      />
    </>
  );
}

export function KitRegisterSteps() {
  const { handleCloseForm } = useFormContext();
  const steps: Step[] = [
    {
      title: T('step:common:qrCode'),
      component: <RegisterQRStep entity={EntityType.KIT} checkIsValidQRCode />,
    },
    {
      title: T('step:common:register'),
      component: (
        <StepFormGate py="6">
          <KitDataFields />
        </StepFormGate>
      ),
    },
    { title: T('step:common:photo'), component: <RegisterPhotoStep entity={EntityType.KIT} /> },
    { title: T('step:common:conference'), component: <KitInitialWeighingStep /> },
    { title: T('step:addKits:items'), component: <KitItemsStep /> },
    {
      title: T('step:addKits:finishConference'),
      component: <RegisterWeightStep entity={EntityType.KIT} fieldName="finalWeight" />,
    },
    { component: <KitSummaryStep /> },
  ];
  return <StepperPanel steps={steps} onClose={() => void handleCloseForm()} />;
}

/** The two weighings of the whole kit agree within the registration precision, both ends included. */
export function weighingsAgree(values: Pick<KitFormValues, 'initialWeight' | 'finalWeight'>): boolean {
  return isWithinTolerance(values.initialWeight ?? 0, values.finalWeight ?? 0, registerPrecision);
}

export function KitSummaryStep() {
  const { form } = useFormContext<KitFormValues>();
  const { setNextLabel, setHandleNextAction, setIsNextButtonDisabled, setHasError, setStep } = useStepperContext();
  const create = useCreateKit();
  const values = form.getValues();
  const agree = weighingsAgree(values);

  const save = () => {
    if (create.isPending) return;
    create.mutate({ input: KitFormMapper.toApiFormat(form.getValues()) });
  };

  useEffect(() => {
    setHasError(!agree || create.isError);
    if (agree) {
      setNextLabel('complete', { label: 'registration' });
      setHandleNextAction(save);
    } else {
      setNextLabel('redo');
      setHandleNextAction(() => {
        setHasError(false);
        setStep(FIRST_WEIGHING_STEP);
      });
    }
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [agree, create.isError]);

  useEffect(() => setIsNextButtonDisabled(create.isPending), [create.isPending, setIsNextButtonDisabled]);

  const entries = (values.kitItems ?? []).filter((entry) => entry.isFinished);
  return (
    <Flex direction="column" align="center" gap="6" py="6" px="6" data-kit-summary={agree ? 'agree' : 'differ'}>
      {create.isPending ? (
        <Spinner size="xl" />
      ) : (
        <>
          <WeightResult
            weight={values.finalWeight ?? 0}
            expectedWeight={values.initialWeight ?? 0}
            weightPrecision={registerPrecision}
            lowerWeightMessage={T('common:weightDivergence')}
            higherWeightMessage={T('common:weightDivergence')}
            successWeightMessage={T('common:successWeightKit')}
          />
          <KitSummaryCard values={values} count={entries.length} />
          <Grid columns={2} gap="6" data-summary-entries>
            {entries.map((entry, index) => (
              <ImageCard
                key={index}
                image={entry.photo || '/img/placeholder.svg'}
                title={entry.name}
                withQRCode={Boolean(entry.barcode)}
                w="15rem"
              />
            ))}
          </Grid>
        </>
      )}
      <SaveResultDialogs
        isSuccess={create.isSuccess}
        error={create.error}
        title={T('success:entityCreated:title', { entity: 'kit' })}
        message={T('success:entityCreated:message', { entity: 'kit' })}
        confirmButtonLabel={T('action:addNew')}
        onConfirm={() => pageLocation.reload()}
        onRetry={save}
      />
    </Flex>
  );
}
