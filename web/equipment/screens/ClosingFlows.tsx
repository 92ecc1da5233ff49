import { Box, Flex } from 'styled-system/jsx';
import {
  EquipmentCard,
  FormContainer,
  FormMode,
  LookupSelect,
  MutationResultDialog,
  PhotoStep,
  StepFormGate,
  StepperPanel,
  TextAreaField,
  useFormContext,
  useStepperContext,
  type Step,
} from '@web/controls';
import { BatchStatus, selectTypePlaceholder, T, useNavigation } from '@web/foundation';
import { PageHeading } from '@web/frame';
import { useEffect, useRef } from 'react';
import { LuCircleAlert, LuCircleCheck } from 'react-icons/lu';
import { useParams } from 'react-router';
import { useEquipmentBatch } from '../api/equipmentBatch';
import { TestResultsDocument, TestTypesDocument } from '../api/lookups';
import { useUpdateBatchStatus } from '../api/updateBatchStatus';
import { BatchMaterialsView, materialCount } from '../components/BatchMaterialsView';
import { batchClosingSchema, REASON_MAX_LENGTH } from '../model/closingSchema';
import { redoPath } from '../model/details';
import { EquipmentBatchMapper, type BatchClosingValues } from '../model/mappers';

type Outcome = 'success' | 'failure';

function ClosingForm({ outcome }: { outcome: Outcome }) {
  return (
    <FormContainer<BatchClosingValues>
      action={FormMode.CREATE}
      formSchema={batchClosingSchema}
      mode="onChange"
      shouldFocusError={false}
    >
      <ClosingSteps outcome={outcome} />
    </FormContainer>
  );
}

export const SuccessFlowPage = () => <ClosingForm outcome="success" />;
export const FailureFlowPage = () => <ClosingForm outcome="failure" />;

function ClosingSteps({ outcome }: { outcome: Outcome }) {
  const { goToHome } = useNavigation();
  const { handleCloseForm } = useFormContext();
  const steps: Step[] = [
    { title: T('step:common:details'), component: <ClosingDetailsStep outcome={outcome} /> },
    { title: T('step:equipment:photos'), component: <PhotoStep isMultiPhotos fieldName="photos" isStepOptional /> },
    { component: <ClosingSaveStep outcome={outcome} /> },
  ];
  return (
    <StepperPanel
      steps={steps}
      customFinalColor
      onClose={outcome === 'success' ? goToHome : () => void handleCloseForm()}
    />
  );
}

const colorOf = (outcome: Outcome) => (outcome === 'success' ? 'green' : 'red');

function ClosingDetailsStep({ outcome }: { outcome: Outcome }) {
  const { form } = useFormContext<BatchClosingValues>();
  const { setStepperColor } = useStepperContext();
  const testType = form.watch('testType');
  const isSuccess = outcome === 'success';

  useEffect(() => setStepperColor(colorOf(outcome)), [outcome, setStepperColor]);
  // A result belongs to its type: a new type clears the result chosen for the old one.
  const typeId = testType?.value;
  const shownType = useRef(typeId);
  useEffect(() => {
    if (shownType.current === typeId) return;
    shownType.current = typeId;
    form.setValue('testResult', undefined as never, { shouldValidate: true });
  }, [typeId, form]);

  return (
    <StepFormGate py="6" px="8" data-closing-details={outcome}>
      <PageHeading
        variant={isSuccess ? 'green' : 'red'}
        icon={isSuccess ? LuCircleCheck : LuCircleAlert}
        title={T(isSuccess ? 'equipment:success:title' : 'equipment:failure:title')}
      >
        {T(isSuccess ? 'equipment:success:message' : 'equipment:failure:message')}
      </PageHeading>
      <LookupSelect
        name="testType"
        query={TestTypesDocument}
        label={T('label:testType')}
        placeholder={selectTypePlaceholder('label:article:masc', 'label:test')}
        shouldFocusError={false}
      />
      <LookupSelect
        key={String(typeId ?? 'none')}
        name="testResult"
        query={TestResultsDocument}
        params={{ where: { testTypeId: typeId } }}
        label={T('label:testResult')}
        placeholder={selectTypePlaceholder('label:article:masc', 'label:result')}
        disabled={typeId === undefined}
        shouldFocusError={false}
      />
      {/* The field's own frame sets its font by screen width at run time, outside the style layers. */}
      <Box w="full" css={{ '& textarea': { minHeight: '25rem', fontSize: 'xl' } }}>
        <TextAreaField
          name="reason"
          label={T(isSuccess ? 'common:observations' : 'label:reason')}
          placeholder={T(isSuccess ? 'placeholder:insertObservations' : 'placeholder:describeProblem')}
          maxLength={REASON_MAX_LENGTH}
        />
      </Box>
    </StepFormGate>
  );
}

function ClosingSaveStep({ outcome }: { outcome: Outcome }) {
  const { form } = useFormContext<BatchClosingValues>();
  const { setNextLabel, setHandleNextAction, setStepperColor, setIsNextButtonDisabled } = useStepperContext();
  const { goToHome, navigate } = useNavigation();
  const { batchId } = useParams();
  const query = useEquipmentBatch({ id: Number(batchId) }, { enabled: Boolean(batchId) });
  const batch = query.data;
  const update = useUpdateBatchStatus();
  const sending = useRef(false);
  const isSuccess = outcome === 'success';
  const reason = form.watch('reason') ?? '';

  const save = () => {
    if (sending.current) return;
    sending.current = true;
    update.mutate(
      { input: EquipmentBatchMapper.updateStatusInput(Number(batchId), isSuccess, form.getValues()) },
      { onSettled: () => (sending.current = false) },
    );
  };
  const saveRef = useRef(save);
  saveRef.current = save;

  useEffect(() => {
    setNextLabel('save');
    setHandleNextAction(() => saveRef.current());
    setStepperColor(colorOf(outcome));
    // Set once, when the step is shown.
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, []);
  useEffect(() => setIsNextButtonDisabled(update.isPending), [update.isPending, setIsNextButtonDisabled]);

  const failureView = batch ? EquipmentBatchMapper.createFailureFlowViewData(batch, reason) : undefined;
  return (
    <Flex direction="column" align="center" gap="6" py="6" px="6" data-closing-save={outcome}>
      {isSuccess ? (
        <PageHeading variant="green" icon={LuCircleCheck} title={T('success:equipment:batch:title')}>
          {T('success:equipment:batch:message')}
        </PageHeading>
      ) : (
        <PageHeading variant="red" icon={LuCircleAlert} title={T('equipment:failure:register')}>
          {T('equipment:failure:registered:message')}
        </PageHeading>
      )}
      {isSuccess && batch && (
        <EquipmentCard
          name={batch.equipment?.name}
          photo={batch.equipment?.photo}
          sterilizationType={batch.equipment?.sterilizationType}
          equipmentBatch={{
            ...batch,
            createdAt: null,
            reason,
            materials: materialCount(batch),
            status: BatchStatus.SUCCESS,
          }}
        />
      )}
      {!isSuccess && failureView && <BatchMaterialsView {...failureView} hideLastBatchTitle hideSearch />}
      {isSuccess ? (
        <MutationResultDialog
          isSuccess={update.isSuccess}
          isError={update.isError}
          error={update.error}
          noCloseButton
          title={T('success:equipment:successFlow:title')}
          message={T('success:equipment:successFlow:message')}
          onConfirm={goToHome}
          onSubmit={save}
        />
      ) : (
        <MutationResultDialog
          isSuccess={update.isSuccess}
          isError={update.isError}
          error={update.error}
          title={T('success:equipment:failureFlow:title')}
          message={T('success:equipment:failureFlow:message')}
          closeButtonLabel="leave"
          onClose={goToHome}
          confirmButtonLabel={T('action:redo', { label: T('label:batch') })}
          onConfirm={() => batch && navigate(redoPath(batch))}
          onSubmit={save}
        />
      )}
    </Flex>
  );
}
