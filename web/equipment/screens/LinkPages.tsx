import { Spinner, Text } from '@web/foundation/ui';
import { Box, Flex } from 'styled-system/jsx';
import {
  EquipmentCard,
  FormContainer,
  FormMode,
  LookupSelect,
  MaterialList,
  MutationResultDialog,
  StepFormGate,
  StepperPanel,
  TextField,
  useFormContext,
  useStepperContext,
  type Step,
} from '@web/controls';
import { selectTypePlaceholder, T, useNavigation } from '@web/foundation';
import {
  AppDialog,
  BackBar,
  DialogFooterLabel,
  FooterButtons,
  PageHeading,
  SecondaryButton,
  SelectViewCard,
} from '@web/frame';
import { useEffect, useRef, type ReactNode } from 'react';
import { LuCircleCheck, LuClipboardCheck, LuFlaskConical, LuPackage } from 'react-icons/lu';
import { useParams } from 'react-router';
import { useBatch } from '../api/batch';
import { useCreateEquipmentBatch } from '../api/createEquipmentBatch';
import { useEquipment } from '../api/equipment';
import { useEquipmentBatch } from '../api/equipmentBatch';
import { EquipmentsDocument, TestRoutinesDocument } from '../api/lookups';
import { BatchMaterialReader } from '../components/BatchMaterialReader';
import { EquipmentFormMapper } from '../model/mappers';
import {
  batchLinkSchema,
  LinkStep,
  LinkVariant,
  readListOf,
  type BatchLinkValues,
  type LinkSharedData,
} from '../model/link';

export function LinkSelectView() {
  const { goToHome } = useNavigation();
  return (
    <Flex direction="column" minH="full" flex="1" w="full" data-select-view="equipment-link">
      <BackBar title={T('common:whatYouWantToDo')} goHome />
      <Flex direction="column" align="center" gap="8" flex="1">
        <SelectViewCard
          icon={LuPackage}
          label={T('equipment:link:batchMaterials')}
          description={T('equipment:link:batchMaterialsDescription')}
          url="/equipment/link"
          data-card="/equipment/link"
        />
        <SelectViewCard
          icon={LuFlaskConical}
          label={T('equipment:link:testRoutines')}
          description={T('equipment:link:testRoutinesDescription')}
          url="/equipment/link-test-routine"
          data-card="/equipment/link-test-routine"
        />
      </Flex>
      <FooterButtons position="sticky" bottom="0" bg="white" data-footer>
        <SecondaryButton onClick={goToHome}>{T('action:leave')}</SecondaryButton>
      </FooterButtons>
    </Flex>
  );
}

function LinkForm({ defaultValues, children }: { defaultValues?: BatchLinkValues; children: ReactNode }) {
  return (
    <FormContainer<BatchLinkValues>
      action={FormMode.CREATE}
      formSchema={batchLinkSchema}
      mode="onChange"
      shouldFocusError={false}
      defaultValues={defaultValues}
    >
      {children}
    </FormContainer>
  );
}

function LinkStepper({ steps }: { steps: Step[] }) {
  const { goToHome } = useNavigation();
  return <StepperPanel steps={steps} onClose={goToHome} />;
}

export function AutoclaveLinkPage() {
  const steps: Step[] = [
    { title: T('entity:equipment'), component: <EquipmentStepFields /> },
    { title: T('label:input'), component: <InputStep /> },
    { title: T('step:equipment:inspectionAndVerification'), component: <ReadMoreStep /> },
    { component: <LinkCompletionStep variant={LinkVariant.AUTOCLAVE} /> },
  ];
  return (
    <LinkForm>
      <LinkStepper steps={steps} />
    </LinkForm>
  );
}

export function TestRoutineLinkPage() {
  const { testRoutineId } = useParams();
  const steps: Step[] = [
    { title: T('entity:equipment'), component: <EquipmentStepFields withTestRoutine /> },
    { component: <LinkCompletionStep variant={LinkVariant.TEST_ROUTINE} /> },
  ];
  return (
    <LinkForm defaultValues={redoneRoutine(testRoutineId)}>
      <LinkStepper steps={steps} />
    </LinkForm>
  );
}

/** A redone routine starts chosen, so pressing on does not record a batch of nothing. */
function redoneRoutine(testRoutineId: string | undefined): BatchLinkValues | undefined {
  const value = Number(testRoutineId);
  return testRoutineId && Number.isInteger(value) ? { testRoutine: { value } } : undefined;
}

export function EquipmentStepFields({ withTestRoutine = false }: { withTestRoutine?: boolean }) {
  const { form } = useFormContext<BatchLinkValues>();
  const { setHandleNextAction, setStep, goToNextStep } = useStepperContext();
  const { batchId, testRoutineId } = useParams();
  const equipmentId = form.watch('equipment')?.value;
  const next = useBatch({ id: Number(equipmentId) }, { enabled: equipmentId !== undefined });

  useEffect(() => {
    if (testRoutineId) setHandleNextAction(() => setStep(LinkStep.INPUT_STEP));
    else if (batchId) setHandleNextAction(() => setStep(LinkStep.READ_MORE_QRCODE_STEP));
    else setHandleNextAction(goToNextStep);
  }, [batchId, testRoutineId, setHandleNextAction, setStep, goToNextStep]);

  useEffect(() => {
    const reply = next.data;
    form.setValue('batch', reply?.batch ?? '', { shouldValidate: true });
    form.setValue('sterilizationType', reply?.sterilizationType?.name ?? '');
  }, [next.data, form]);

  return (
    <StepFormGate py="6" px="8" data-equipment-step>
      <LookupSelect
        name="equipment"
        query={EquipmentsDocument}
        label={T('label:equipments')}
        placeholder={selectTypePlaceholder('label:article:masc', 'label:equipment')}
        shouldFocusError={false}
      />
      {/* What the equipment brings is only shown: on a short screen it shares a row, so the routine
          under it stays in the first view. */}
      <Flex direction="column" gap="6" _shortScreen={{ flexDirection: 'row' }}>
        <TextField
          name="sterilizationType"
          label={T('label:sterilizationType')}
          placeholder={selectTypePlaceholder('label:article:masc', 'label:sterilizationType')}
          disabled
        />
        <TextField name="batch" type="number" label={T('label:batch')} placeholder="-" disabled />
      </Flex>
      {withTestRoutine && (
        <LookupSelect
          name="testRoutine"
          query={TestRoutinesDocument}
          label={T('equipment:batch:testRoutine')}
          placeholder={selectTypePlaceholder('label:article:masc', 'label:test')}
          shouldFocusError={false}
        />
      )}
    </StepFormGate>
  );
}

const readCount = (count: number) => (
  <DialogFooterLabel>
    <Text fontSize="xl" data-read-count={count}>
      {T('plural:materialReadWithCount', { count })}
    </Text>
  </DialogFooterLabel>
);

export function InputStep() {
  const { goBack } = useNavigation();
  const { sharedData } = useStepperContext();
  return (
    <AppDialog open hideHeader noBackIcon noCloseIcon noConfirmButton closeButtonLabel="leave" onClose={goBack}>
      <Box w="full" data-input-step>
        <BatchMaterialReader />
      </Box>
      {readCount(readListOf(sharedData).data.length)}
    </AppDialog>
  );
}

export function ReadMoreStep() {
  const stepper = useStepperContext();
  const { sharedData, setSharedData, goToPrevStep, goToNextStep } = stepper;
  const { batchId } = useParams();
  const failed = useEquipmentBatch({ id: Number(batchId) }, { enabled: Boolean(batchId) });
  const shared = readListOf(sharedData);
  const list = shared.data;

  // A redo starts from the failed batch's materials once; what the operator reads or deletes later stays.
  useEffect(() => {
    const record = failed.data;
    if (!record || shared.takenFromBatch === record.id) return;
    setSharedData({
      data: EquipmentFormMapper.toBaseEntityList(record),
      takenFromBatch: record.id,
    } satisfies LinkSharedData);
  }, [failed.data, shared.takenFromBatch, setSharedData]);

  const update = (change: (data: LinkSharedData['data']) => LinkSharedData['data']) =>
    setSharedData((current: unknown) => {
      const now = readListOf(current);
      return { ...now, data: change(now.data) } satisfies LinkSharedData;
    });
  return (
    <AppDialog
      open
      hideHeader
      noBackIcon
      noCloseIcon
      closeButtonLabel="redo"
      onClose={() => {
        update(() => []);
        goToPrevStep();
      }}
      noConfirmButton={list.length === 0}
      confirmButtonLabel="advance"
      onConfirm={goToNextStep}
    >
      <Flex direction="column" gap="6" w="full" data-read-more-step>
        <BatchMaterialReader title={T('qrcode:continueReading')} text={T('qrcode:materials:linkMore')} />
        <Text color="gray.500" fontSize="2xl" fontWeight="semibold">
          {T('qrcode:materials:linked')}
        </Text>
        <MaterialList
          entities={list}
          onDelete={(index) => {
            const gone = list[index];
            update((data) => data.filter((entry) => entry !== gone));
            if (list.length === 1 && gone) goToPrevStep();
          }}
        />
      </Flex>
      {readCount(list.length)}
    </AppDialog>
  );
}

export function LinkCompletionStep({ variant }: { variant: LinkVariant }) {
  const { form } = useFormContext<BatchLinkValues>();
  const stepper = useStepperContext();
  const { setNextLabel, setHandleNextAction, setIsNextButtonDisabled, setIsPrevButtonDisabled } = stepper;
  const { goToHome } = useNavigation();
  const { batchId } = useParams();
  const creation = useCreateEquipmentBatch();
  const values = form.getValues();
  const list = readListOf(stepper.sharedData).data;
  const equipment = useEquipment({ id: Number(values.equipment?.value) }, { enabled: Boolean(values.equipment) });
  // Two quick presses arrive before the pending state renders; the ref holds them off.
  const sending = useRef(false);
  const isRoutine = variant === LinkVariant.TEST_ROUTINE;

  const create = () => {
    if (sending.current) return;
    const current = form.getValues();
    let input;
    try {
      input = EquipmentFormMapper.toBatchCreationInput(
        Number(current.equipment?.value),
        current.batch,
        list,
        batchId,
        current.testRoutine?.value,
      );
    } catch (error) {
      console.error('Failed to build the batch:', error);
      return;
    }
    sending.current = true;
    creation.mutate({ input }, { onSettled: () => (sending.current = false) });
  };
  const createRef = useRef(create);
  createRef.current = create;

  useEffect(() => {
    setNextLabel('finish');
    setHandleNextAction(() => createRef.current());
    // Set once, when the step is shown.
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, []);

  // Nothing is pressed again while the batch is on its way, nor once it is recorded.
  const held = creation.isPending || creation.isSuccess;
  const routineChosen = Boolean(values.testRoutine?.value);
  useEffect(() => {
    setIsNextButtonDisabled(held);
    setIsPrevButtonDisabled(held || routineChosen);
  }, [held, routineChosen, setIsNextButtonDisabled, setIsPrevButtonDisabled]);

  const record = equipment.data;
  return (
    <Flex direction="column" align="center" gap="6" py="6" px="6" data-link-completion={variant}>
      {creation.isSuccess ? (
        <PageHeading variant="green" icon={LuCircleCheck} title={T('success:materialLinked:linkCompleted')}>
          {isRoutine
            ? T('success:materialLinked:linkCompletedMessage')
            : T('success:materialLinked:materialsLinkedToAutoclave')}
        </PageHeading>
      ) : creation.isPending ? (
        <Flex direction="column" align="center" gap="6" py="6" role="status" data-link-sending>
          <Spinner size="xl" />
          <Text fontSize="3xl" fontWeight="semibold">
            {T('equipment:link:sending')}
          </Text>
        </Flex>
      ) : (
        // Until the server has recorded the batch, the step only asks to check what will be sent.
        <PageHeading icon={LuClipboardCheck} title={T('equipment:link:review:title')} data-link-review>
          {isRoutine ? T('equipment:link:review:testRoutine') : T('equipment:link:review:materials')}
        </PageHeading>
      )}
      {record && (
        <EquipmentCard
          name={record.name}
          license={record.license}
          photo={record.photo}
          sterilizationType={record.sterilizationType}
          createdAt={record.createdAt}
        />
      )}
      <Box w="full">
        <MaterialList entities={list} />
      </Box>
      <MutationResultDialog
        isSuccess={creation.isSuccess}
        isError={creation.isError}
        error={creation.error}
        noCloseButton
        title={T('success:materialLinked:linkCompleted')}
        message={
          isRoutine
            ? T('success:materialLinked:linkCompletedMessage')
            : T('success:materialLinked:materialsLinkedSuccessfully')
        }
        onConfirm={goToHome}
        onSubmit={create}
      />
    </Flex>
  );
}
