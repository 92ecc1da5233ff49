import { Box, Flex, Spinner, Text } from '@web/foundation/ui';
import { useCallback, useEffect, useMemo, useRef, useState } from 'react';
import { LuArchive, LuCheck, LuCircleCheck, LuClipboardCheck, LuPrinter, LuQrCode, LuTag } from 'react-icons/lu';
import { useNavigate, useParams } from 'react-router';
import { useReactToPrint } from 'react-to-print';
import { array, number, object, string } from 'yup';
import { hardBack, RichText, runDocument, T } from '@web/foundation';
import { ErrorDialog, PageHeading, SecondaryButton, SuccessDialog } from '@web/frame';
import {
  draftKey,
  draftStores,
  FormContainer,
  FormMode,
  printElementAsZPL,
  PrinterSelect,
  ContainerList,
  ProgressLine,
  ReadProgress,
  StepperPanel,
  SurgeryDetailsWithFilter,
  surgeryDetailsData,
  useSurgery,
  TextAreaField,
  TextField,
  useFormContext,
  useStepperContext,
  type FormContextValue,
  type PrinterListing,
} from '@web/controls';
import {
  FindContainersBySurgeryDocument,
  type SurgeryContainers,
  useCreateManyContainers,
  useDeleteManyContainers,
  useUpdateManyContainers,
  type UpdateManyContainersInput,
} from '../api/containers';
import type { StockEntityInput } from '../api/finishStockInput';
import { ContainerListPages } from '../components/ContainerListPages';
import { NotSavedDialog, StepDialog } from '../components/StepDialog';
import { StockOutputTag } from '../components/StockOutputTag';
import { ContainerMaterialReader } from '../components/ContainerMaterialReader';
import { useFinalSend } from '../components/useOnceAtATime';
import {
  addEntity,
  allEntities,
  ContainerOutputStep as Step,
  ContainerReadMode,
  createNewContainer,
  hasFilledContainer,
  initialContainerState,
  prepareBackendData,
  readBarcodes,
  removeEntity,
  switchToLooseMode,
  type ContainerOutputState,
} from '../model/containerState';
import { entityInputs } from '../model/materialList';

export const containerDraftStore = draftStores.containers;

/** The tag's print is taken as done this long after it went to the printer. */
export const TAG_PRINT_WAIT_MS = 3000;
/** The listing's print starts this long after its step shows. */
export const LIST_PRINT_DELAY_MS = 500;

export interface ContainerOutputValues {
  surgeryId?: number;
  containerIds?: number[];
  containers?: { id: number; seals: { id?: number; name?: string }[] }[];
  description?: string;
  /** The materials read, kept with the draft so that a restored output still sends them. */
  readEntities?: StockEntityInput[];
}

export const containerOutputSchema = object({
  surgeryId: number().required(),
  containerIds: array().of(number().required()),
  containers: array().of(
    object({
      id: number().required(),
      seals: array()
        .of(object({ id: number(), name: string().trim().required() }))
        .min(2),
    }),
  ),
  description: string().max(150),
  readEntities: array(),
});

function useRouteSurgery() {
  const { id, entityCount } = useParams();
  const surgeryId = Number(id);
  const total = Number(entityCount);
  return id && entityCount && Number.isFinite(surgeryId) && Number.isFinite(total) ? { surgeryId, total } : undefined;
}

function useContainerOutputState() {
  const { sharedData, setSharedData } = useStepperContext();
  const state = (sharedData as ContainerOutputState | undefined) ?? initialContainerState();
  // The stepper keeps its shared data in React state: an updater applies each change to the latest one.
  const update = useCallback(
    (change: (current: ContainerOutputState) => ContainerOutputState) =>
      (setSharedData as (updater: (current: unknown) => unknown) => void)((current) =>
        change((current as ContainerOutputState | undefined) ?? initialContainerState()),
      ),
    [setSharedData],
  );
  const barcodes = readBarcodes(state);
  return {
    sharedData: state,
    update,
    isDuplicateBarcode: (barcode: string | null | undefined) => !!barcode && barcodes.has(barcode),
    read: allEntities(state).length,
    clearAllData: () => update(() => initialContainerState()),
  };
}

/** The reading by container, then the loose materials. */
function ReadContainers({ state, onDelete }: { state: ContainerOutputState; onDelete?: (barcode: string) => void }) {
  return (
    <Box w="full" px="10">
      <ContainerList
        containers={state.containers.map((container, index) => ({ id: index, entities: container.entities }))}
        materialsOutsideContainers={state.looseEntities}
        onDelete={onDelete}
      />
    </Box>
  );
}

// Last in the step's body, not over its footer: on a short screen it scrolls with the reading.
function progressLabel(read: number, total: number, color?: string) {
  return (
    <ProgressLine>
      <ReadProgress
        current={read}
        total={total}
        color={color}
        usedKey="materialRead"
        totalKey="materialTotal"
        fallbackKey="noneMaterialRead"
      />
    </ProgressLine>
  );
}

/**
 * The surgery's containers as the server holds them when the output opens: a restored draft goes on
 * with its own, and material already packed in one may not go in another.
 */
function useSurgeryContainers(surgeryId: number | undefined) {
  const [reply, setReply] = useState<SurgeryContainers | null>();
  const [failed, setFailed] = useState(false);
  const [attempt, setAttempt] = useState(0);
  useEffect(() => {
    if (surgeryId === undefined) return;
    let live = true;
    setFailed(false);
    runDocument(FindContainersBySurgeryDocument, { surgeryId }).then(
      (found) => live && setReply(found ?? null),
      (error) => {
        console.error('Error reading the containers:', error);
        if (live) setFailed(true);
      },
    );
    return () => {
      live = false;
    };
  }, [surgeryId, attempt]);
  const packedIn = useMemo(() => {
    const where = new Map<string, string>();
    for (const container of reply?.containers ?? [])
      for (const material of container.entities ?? [])
        where.set(`${material.entity}-${material.id}`, container.barcode ?? String(container.id));
    return where;
  }, [reply]);
  return {
    reply,
    failed,
    retry: useCallback(() => setAttempt((count) => count + 1), []),
    refusal: useCallback(
      (material: { entity?: string | null; id?: number }) => {
        const container = packedIn.get(`${material.entity}-${material.id}`);
        return container === undefined
          ? undefined
          : {
              title: T('container:alreadyInContainer:title'),
              message: T('container:alreadyInContainer:message', { container }),
            };
      },
      [packedIn],
    ),
  };
}

type SurgeryContainersState = ReturnType<typeof useSurgeryContainers>;

function ContainerStartStep({ blocked, containers }: { blocked: boolean; containers: SurgeryContainersState }) {
  const route = useRouteSurgery();
  const output = useContainerOutputState();
  const {
    setStep,
    setIsPrevButtonDisabled,
    setPrevLabel,
    setHandlePrevAction,
    setIsNextButtonDisabled,
    closePanelSteps,
  } = useStepperContext();
  useEffect(() => {
    setIsPrevButtonDisabled(false);
    setPrevLabel('leave');
    setHandlePrevAction(closePanelSteps);
    setIsNextButtonDisabled(true);
  }, [closePanelSteps, setHandlePrevAction, setIsNextButtonDisabled, setIsPrevButtonDisabled, setPrevLabel]);
  if (!route) return null;
  if (containers.failed)
    return (
      <ErrorDialog
        open
        noCloseButton
        title="error:title"
        message="container:loadFailed"
        confirmButtonLabel="tryAgain"
        onConfirm={containers.retry}
        onClose={containers.retry}
      />
    );
  if (blocked || containers.reply === undefined)
    return (
      <Flex flex="1" justify="center" align="center">
        <Spinner size="xl" color="blue.500" data-restoring />
      </Flex>
    );
  return (
    <ContainerMaterialReader
      surgeryId={route.surgeryId}
      checkPrefix
      title={T('qrcode:readWithEntity', { entity: T('common:material') })}
      subtitle={<RichText i18nKey="qrcode:instructions:toLinkMaterialWithContainer" />}
      isDuplicate={output.isDuplicateBarcode}
      refusal={containers.refusal}
      onRead={(material) => {
        output.update((state) => addEntity(state, material, state.mode));
        setStep(Step.READ_STEP);
      }}
    />
  );
}

function ContainerReadStep({ containers }: { containers: SurgeryContainersState }) {
  const route = useRouteSurgery();
  const output = useContainerOutputState();
  const { setStep } = useStepperContext();
  if (!route) return null;
  const loose = output.sharedData.mode === ContainerReadMode.LOOSE;
  const complete = output.read === route.total && hasFilledContainer(output.sharedData);
  return (
    <StepDialog
      closeButtonLabel="redo"
      confirmButtonLabel={T('action:complete', { label: loose ? '' : T('container:name', { containerNumber: '' }) })}
      onClose={() => {
        output.clearAllData();
        setStep(Step.START_STEP);
      }}
      onConfirm={() => setStep(complete ? Step.CONFERENCE_STEP : Step.NEW_CONTAINER_STEP)}
    >
      <ContainerMaterialReader
        surgeryId={route.surgeryId}
        title="qrcode:continueReading"
        subtitle={
          <RichText
            i18nKey={
              loose
                ? 'qrcode:instructions:toLinkMaterialWithContainerOutside'
                : 'qrcode:instructions:toLinkMaterialWithContainer'
            }
          />
        }
        isDuplicate={output.isDuplicateBarcode}
        refusal={containers.refusal}
        onRead={(material) => output.update((state) => addEntity(state, material, state.mode))}
      />
      <ReadContainers
        state={output.sharedData}
        onDelete={(barcode) => {
          const left = allEntities(removeEntity(output.sharedData, barcode)).length;
          output.update((state) => removeEntity(state, barcode));
          if (left === 0) setStep(Step.START_STEP);
        }}
      />
      {progressLabel(output.read, route.total, output.read === route.total ? 'green.600' : 'red.500')}
    </StepDialog>
  );
}

function NewContainerStep() {
  const route = useRouteSurgery();
  const output = useContainerOutputState();
  const { setStep } = useStepperContext();
  if (!route) return null;
  const filled = hasFilledContainer(output.sharedData);
  return (
    <StepDialog
      closeButtonLabel="back"
      confirmButtonLabel={T('action:complete', { label: T('container:name', { containerNumber: '' }) })}
      disabledConfirmButton={!(filled && output.read === route.total)}
      onClose={() => setStep(Step.READ_STEP)}
      onConfirm={() => setStep(Step.CONFERENCE_STEP)}
    >
      <PageHeading icon={LuArchive} title={T('common:whatYouWantToDo')} />
      <Flex direction="column" align="center" gap="6">
        <SecondaryButton
          onClick={() => {
            output.update(createNewContainer);
            setStep(Step.READ_STEP);
          }}
        >
          {T('container:addMoreContainers')}
        </SecondaryButton>
        <Text textTransform="uppercase">{T('common:or')}</Text>
        <SecondaryButton
          disabled={!filled}
          onClick={() => {
            output.update(switchToLooseMode);
            setStep(Step.READ_STEP);
          }}
        >
          {T('container:continueWithLooseMaterials')}
        </SecondaryButton>
        {!filled && <Text color="red.500">{T('container:pleaseCreateAtLeastOneContainer')}</Text>}
      </Flex>
      {progressLabel(output.read, route.total)}
    </StepDialog>
  );
}

/**
 * The containers of a creation's reply that this output made: the reply lists every container of
 * the surgery, those of an output finished before too, which this one must never seal or delete.
 */
export function ownContainers(
  reply: SurgeryContainers,
  knownBefore: SurgeryContainers | null | undefined,
  read: { entity?: string | null; id: number }[],
) {
  const known = new Set((knownBefore?.containers ?? []).map((container) => container.id));
  const mine = new Set(read.map((material) => `${material.entity}-${material.id}`));
  return (reply.containers ?? []).filter(
    (container) =>
      !known.has(container.id) &&
      (container.entities ?? []).every((material) => mine.has(`${material.entity}-${material.id}`)),
  );
}

function ContainerConferenceStep({ containers }: { containers: SurgeryContainersState }) {
  const route = useRouteSurgery();
  const output = useContainerOutputState();
  const { form } = useFormContext<ContainerOutputValues>();
  const { setStep, setIsPrevButtonDisabled } = useStepperContext();
  const create = useCreateManyContainers();
  const { send, busy, done: created, failed, dismissFailure } = useFinalSend();
  useEffect(() => setIsPrevButtonDisabled(true), [setIsPrevButtonDisabled]);
  if (!route) return null;
  const count = output.sharedData.containers.length;

  const confirm = () =>
    send(async () => {
      // Containers already made for this reading are never made a second time.
      if ((form.getValues('containerIds') ?? []).length > 0) return true;
      const read = allEntities(output.sharedData);
      const reply = await create.mutateAsync({ input: prepareBackendData(output.sharedData, route.surgeryId) });
      const own = ownContainers(reply, containers.reply, read);
      form.setValue('surgeryId', reply.surgery?.id ?? route.surgeryId);
      form.setValue(
        'containerIds',
        own.map((container) => container.id),
      );
      form.setValue('readEntities', entityInputs(read));
      output.update((state) => ({ ...state, createManyContainersResponse: { ...reply, containers: own } }));
      return true;
    });

  return (
    <StepDialog
      closeButtonLabel="back"
      disabledBackButton
      confirmButtonLabel={T('action:complete', { label: T('label:output') })}
      disabledConfirmButton={busy}
      onConfirm={confirm}
    >
      <PageHeading variant="green" icon={LuCircleCheck} title={T('common:allMaterialsChecked')}>
        {T('surgery:allMaterialsCheckedForSurgery')}
      </PageHeading>
      <SurgeryDetailsWithFilter id={route.surgeryId} hideKits hideItems />
      <ReadContainers state={output.sharedData} />
      <SuccessDialog
        open={created === true}
        animation={false}
        noCloseButton
        title={T('container:title', { count })}
        message={T('container:message', { count })}
        onConfirm={() => setStep(Step.PRINT_TAG_STEP)}
        onClose={() => setStep(Step.PRINT_TAG_STEP)}
      />
      <NotSavedDialog open={failed} onClose={dismissFailure} />
    </StepDialog>
  );
}

function ContainerTagStep() {
  const output = useContainerOutputState();
  const { setSkipSaveDraftDialog } = useFormContext();
  const { setStep, setIsPrevButtonDisabled, setIsNextButtonDisabled, setHandleNextAction } = useStepperContext();
  const wrapper = useRef<HTMLDivElement>(null);
  const [onScreen, setOnScreen] = useState(false);
  const [printing, setPrinting] = useState(false);
  const [listingPrinters, setListingPrinters] = useState(true);
  const [failed, setFailed] = useState(false);
  const busy = useRef(false);
  const isPrinting = !!output.sharedData.isPrinting;
  const surgery = output.sharedData.createManyContainersResponse?.surgery;

  const next = useCallback(() => setStep(isPrinting ? Step.PRINT_AGAIN_STEP : Step.NOTE_STEP), [isPrinting, setStep]);
  useEffect(() => {
    setIsPrevButtonDisabled(true);
    setHandleNextAction(next);
    if (isPrinting) setSkipSaveDraftDialog(true);
  }, [isPrinting, next, setHandleNextAction, setIsPrevButtonDisabled, setSkipSaveDraftDialog]);
  // Without a tag there is no printer list to wait for.
  const waiting = printing || (surgery !== undefined && surgery !== null && listingPrinters);
  useEffect(() => setIsNextButtonDisabled(waiting), [waiting, setIsNextButtonDisabled]);
  useEffect(() => setOnScreen(wrapper.current !== null), [surgery]);

  const print = async (printer: PrinterListing) => {
    if (busy.current) return;
    busy.current = true;
    setPrinting(true);
    try {
      await printElementAsZPL(wrapper.current, printer);
    } catch {
      busy.current = false;
      setPrinting(false);
      setFailed(true);
      return;
    }
    setTimeout(() => {
      busy.current = false;
      setPrinting(false);
      next();
    }, TAG_PRINT_WAIT_MS);
  };

  return (
    <Flex
      direction="column"
      align="center"
      gap="10"
      w="full"
      py="10"
      data-tag-step={printing ? 'printing' : 'choosing'}
    >
      <PageHeading icon={LuPrinter} title={T(printing ? 'qrcode:printing' : 'qrcode:print')}>
        {T(printing ? 'qrcode:printingMessageGeneric' : 'qrcode:printerSelectTag')}
      </PageHeading>
      {surgery && (
        <Box ref={wrapper}>
          <StockOutputTag surgery={surgery} />
        </Box>
      )}
      {printing ? (
        <Spinner size="xl" />
      ) : (
        onScreen && (
          <PrinterSelect
            sharedPrintersOnly
            onFetchingChange={setListingPrinters}
            handlePrint={(printer) => void print(printer)}
          />
        )
      )}
      <ErrorDialog
        open={failed}
        noCloseButton
        title="inspection:printError:title"
        message="inspection:printError:message"
        onConfirm={() => setFailed(false)}
        onClose={() => setFailed(false)}
      />
    </Flex>
  );
}

function ContainerSealFields({ index }: { index: number }) {
  return (
    <Box w="full" data-seal-fields={index + 1}>
      <Text fontSize="2xl" fontWeight="bold" mb="3">
        {T('container:name', { containerNumber: index + 1 })}
      </Text>
      {/* Side by side only where the placeholder fits whole at this size. */}
      <Flex gap="6" direction={{ base: 'column', lg: 'row' }}>
        {[0, 1].map((seal) => (
          <TextField
            key={seal}
            name={`containers.${index}.seals.${seal}.name`}
            label={T('container:seal', { sealNumber: seal + 1 })}
            placeholder={T('container:insertSeal', { label: index + 1 })}
            fontSize="28px"
            maxLenght={70}
          />
        ))}
      </Flex>
    </Box>
  );
}

function updateInput(values: ContainerOutputValues, state: ContainerOutputState): UpdateManyContainersInput {
  const read = allEntities(state);
  const description = values.description?.trim();
  return {
    containers: (values.containers ?? []).map((container) => ({
      id: container.id,
      seals: container.seals.map((seal) => ({ ...(seal.id ? { id: seal.id } : {}), name: seal.name ?? '' })),
    })),
    // After a restore the reading is gone; the materials kept with the draft stand in for it.
    entities: read.length > 0 ? entityInputs(read) : (values.readEntities ?? []),
    ...(description ? { description } : {}),
  };
}

function ContainerNotesStep({ onFinished }: { onFinished: () => void }) {
  const output = useContainerOutputState();
  const { form, deleteDraftForm, closeKeyboard } = useFormContext<ContainerOutputValues>();
  const { setStep, setNextLabel, setHandleNextAction, setIsNextButtonDisabled, setIsPrevButtonDisabled } =
    useStepperContext();
  const updateContainers = useUpdateManyContainers();
  const { send: sendOnce, busy, done: updated, failed, dismissFailure } = useFinalSend();
  const containers = form.watch('containers') ?? [];
  const isValid = form.formState.isValid;
  const created = output.sharedData.createManyContainersResponse?.containers ?? [];

  // The latest of everything the send reads: the stepper keeps one action, set once.
  const latest = useRef({
    closeKeyboard,
    deleteDraftForm,
    form,
    output,
    sendOnce,
    onFinished,
    mutate: updateContainers.mutateAsync,
  });
  latest.current = {
    closeKeyboard,
    deleteDraftForm,
    form,
    output,
    sendOnce,
    onFinished,
    mutate: updateContainers.mutateAsync,
  };
  const send = useCallback(() => {
    latest.current.sendOnce(async () => {
      const {
        closeKeyboard: close,
        deleteDraftForm: deleteDraft,
        form: current,
        output: state,
        mutate,
      } = latest.current;
      close();
      const reply = await mutate({ input: updateInput(current.getValues(), state.sharedData) });
      state.update((value) => ({
        ...value,
        description: reply.description ?? undefined,
        entitiesOutsideContainers: reply.entitiesOutsideContainers ?? [],
        containersData: reply.containers ?? [],
      }));
      latest.current.onFinished();
      await deleteDraft();
      // The containers are finished: nothing of them is kept, so no later leave or discard touches them.
      current.reset({});
      return true;
    });
  }, []);

  useEffect(() => {
    setNextLabel('print', { label: T('menu:common:listing:label') });
    setIsPrevButtonDisabled(false);
    if ((form.getValues('containers') ?? []).length === 0 && created.length > 0)
      form.setValue(
        'containers',
        created.map((container) => ({ id: container.id, seals: [] })),
      );
    void form.trigger();
    // Once, as the step opens.
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, []);
  useEffect(() => setHandleNextAction(send), [send, setHandleNextAction]);
  useEffect(() => setIsNextButtonDisabled(!isValid || busy), [busy, isValid, setIsNextButtonDisabled]);

  return (
    <Flex direction="column" align="center" gap="8" w="full" px="10" py="6">
      <PageHeading icon={LuPrinter} title={T('action:print', { label: T('menu:common:listing:label') })}>
        {T('surgery:printKitItemsList')}
      </PageHeading>
      {containers.map((_, index) => (
        <ContainerSealFields key={index} index={index} />
      ))}
      <TextAreaField
        name="description"
        label={T('label:notesAndObservations')}
        required={false}
        placeholder={T('placeholder:insertObservationsMaterialsOrBatch')}
        maxLength={150}
      />
      <SuccessDialog
        open={updated === true}
        animation={false}
        noCloseButton
        title={T('container:titleUpdate', { count: created.length })}
        message={T('container:messageUpdate', { count: created.length })}
        onConfirm={() => setStep(Step.PRINT_LIST_STEP)}
        onClose={() => setStep(Step.PRINT_LIST_STEP)}
      />
      <ErrorDialog
        open={failed}
        noCloseButton
        message="tryAgain"
        confirmButtonLabel="tryAgain"
        onClose={dismissFailure}
        onConfirm={() => {
          dismissFailure();
          send();
        }}
      />
    </Flex>
  );
}

function ContainerPrintListStep() {
  const output = useContainerOutputState();
  const { setSkipSaveDraftDialog } = useFormContext();
  const { setStep, setIsPrevButtonDisabled, setStepperColor } = useStepperContext();
  const pages = useRef<HTMLDivElement>(null);
  const print = useReactToPrint({
    contentRef: pages,
    onAfterPrint: () => setStep(Step.PRINT_AGAIN_STEP),
    onPrintError: (_stage, error) => {
      console.error('Failed to print the listing:', error);
      setStep(Step.PRINT_AGAIN_STEP);
    },
  });
  const printRef = useRef(print);
  printRef.current = print;
  const response = output.sharedData.createManyContainersResponse;
  const surgeryId = response?.surgery?.id;
  // The pages carry the surgery's details: the print waits for them, or goes without them if they cannot be read.
  const surgery = useSurgery({ id: surgeryId ?? 0 }, { enabled: surgeryId !== undefined, gcTime: 0 });
  const ready = surgeryId === undefined || surgery.data != null || surgery.isError;
  useEffect(() => {
    setIsPrevButtonDisabled(true);
    setStepperColor('green');
    if (output.sharedData.isPrinting) setSkipSaveDraftDialog(true);
    // Once, as the step opens.
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, []);
  useEffect(() => {
    if (!ready) return;
    const timer = setTimeout(() => printRef.current(), LIST_PRINT_DELAY_MS);
    return () => clearTimeout(timer);
  }, [ready]);
  return (
    <Flex direction="column" align="center" gap="10" w="full" py="10">
      <PageHeading icon={LuPrinter} title={T('qrcode:printingList')}>
        {T('qrcode:printingListMessage')}
      </PageHeading>
      <Spinner size="xl" />
      {response && (
        <Box position="absolute" left="-10000px" top="0" aria-hidden>
          <ContainerListPages
            ref={pages}
            surgery={response.surgery}
            details={surgery.data ? surgeryDetailsData(surgery.data) : undefined}
            description={output.sharedData.description}
            containers={output.sharedData.containersData ?? response.containers ?? []}
            outside={output.sharedData.entitiesOutsideContainers ?? []}
          />
        </Box>
      )}
    </Flex>
  );
}

function ContainerPrintAgainStep() {
  const output = useContainerOutputState();
  const { setStep } = useStepperContext();
  const navigate = useNavigate();
  const again = (step: number) => {
    output.update((state) => ({ ...state, isPrinting: true }));
    setStep(step);
  };
  return (
    <StepDialog noConfirmButton closeButtonLabel="leave" onClose={() => void navigate('/stock-output')}>
      <PageHeading variant="green" icon={LuCircleCheck} title={T('qrcode:printCompleted')}>
        {T('qrcode:printCompletedSuccess')}
      </PageHeading>
      <Flex direction="column" align="center" gap="6">
        <SecondaryButton onClick={() => again(Step.PRINT_TAG_STEP)}>
          {T('qrcode:printLabelAgain', { label: T('common:tag') })}
        </SecondaryButton>
        <Text textTransform="uppercase">{T('common:or')}</Text>
        <SecondaryButton onClick={() => again(Step.PRINT_LIST_STEP)}>
          {T('qrcode:printLabelAgain', { label: T('menu:common:listing:label') })}
        </SecondaryButton>
      </Flex>
    </StepDialog>
  );
}

/**
 * While a stored draft is looked at, nothing is read: a second reading could make a second set of
 * containers for the surgery. A restored draft goes on at the tag with its own containers only: the
 * surgery may hold others, of an output already finished.
 */
function useContainerDraftRestore(key: string, containers: SurgeryContainersState) {
  const { isRestoredForm, form } = useFormContext<ContainerOutputValues>();
  const { setSharedData, setStep, isInitialized } = useStepperContext();
  const [blocked, setBlocked] = useState(true);
  useEffect(() => {
    let active = true;
    containerDraftStore.get<ContainerOutputValues>(key).then(
      (draft) => active && setBlocked((draft?.containerIds?.length ?? 0) > 0),
      () => active && setBlocked(false),
    );
    return () => {
      active = false;
    };
  }, [key]);
  const restored = useRef(false);
  const { reply } = containers;
  useEffect(() => {
    if (!isRestoredForm || !isInitialized || reply === undefined || restored.current) return;
    restored.current = true;
    const own = new Set(form.getValues('containerIds') ?? []);
    setSharedData({
      ...initialContainerState(),
      createManyContainersResponse: reply
        ? { ...reply, containers: (reply.containers ?? []).filter((container) => own.has(container.id)) }
        : undefined,
    });
    setStep(Step.PRINT_TAG_STEP);
  }, [form, isInitialized, isRestoredForm, reply, setSharedData, setStep]);
  return blocked && !isRestoredForm;
}

function ContainerOutputSteps({
  formRef,
  draft,
  onFinished,
}: {
  formRef: React.MutableRefObject<FormContextValue<ContainerOutputValues> | null>;
  draft: string;
  onFinished: () => void;
}) {
  const context = useFormContext<ContainerOutputValues>();
  formRef.current = context;
  const containers = useSurgeryContainers(useRouteSurgery()?.surgeryId);
  const steps = [
    {
      title: T('step:common:read'),
      icon: <LuQrCode />,
      component: <StartWithRestore draft={draft} containers={containers} />,
    },
    { title: T('step:stock:output'), icon: <LuCheck />, component: <ContainerReadStep containers={containers} /> },
    { title: T('step:stock:container:name'), icon: <LuArchive />, component: <NewContainerStep /> },
    {
      title: T('step:stock:container:check'),
      icon: <LuClipboardCheck />,
      component: <ContainerConferenceStep containers={containers} />,
    },
    { title: T('step:stock:container:tag'), icon: <LuTag />, component: <ContainerTagStep /> },
    { title: T('step:stock:container:notes'), component: <ContainerNotesStep onFinished={onFinished} /> },
    { title: T('step:inspection:print'), icon: <LuPrinter />, component: <ContainerPrintListStep /> },
    { component: <ContainerPrintAgainStep /> },
  ];
  return <StepperPanel steps={steps} onClose={() => void context.handleCloseForm()} />;
}

function StartWithRestore({ draft, containers }: { draft: string; containers: SurgeryContainersState }) {
  const blocked = useContainerDraftRestore(draft, containers);
  return <ContainerStartStep blocked={blocked} containers={containers} />;
}

/** A surgery's reserved material packed into sealed containers, tagged and listed. */
export function ContainerOutputFlow() {
  const { id } = useParams();
  const key = draftKey(FormMode.CREATE, id);
  const formRef = useRef<FormContextValue<ContainerOutputValues> | null>(null);
  const deleteMany = useDeleteManyContainers();
  const [deleteFailed, setDeleteFailed] = useState(false);
  // Once the update is recorded the containers are sealed and listed: a discard never deletes them.
  const finished = useRef(false);

  const deleteContainersAndClearDraft = async () => {
    const stored = await containerDraftStore.get<ContainerOutputValues>(key).catch(() => undefined);
    // The form stands in for a draft that could not be stored: containers made are never left behind.
    const ids = finished.current ? [] : (stored?.containerIds ?? formRef.current?.form.getValues('containerIds') ?? []);
    if (ids.length > 0) {
      try {
        await deleteMany.mutateAsync({ containerIds: ids });
      } catch (error) {
        console.error('Error deleting containers:', error);
        setDeleteFailed(true);
        return;
      }
    }
    await formRef.current?.deleteDraftForm();
    await containerDraftStore.del(key).catch(() => undefined);
    hardBack();
  };

  return (
    <>
      <FormContainer<ContainerOutputValues>
        action={FormMode.CREATE}
        indexDBStore={containerDraftStore}
        formSchema={containerOutputSchema}
        mode="onChange"
        shouldFocusError={false}
        defaultValues={{}}
        onDeleteDraft={deleteContainersAndClearDraft}
      >
        <ContainerOutputSteps formRef={formRef} draft={key} onFinished={() => (finished.current = true)} />
      </FormContainer>
      <NotSavedDialog open={deleteFailed} onClose={() => setDeleteFailed(false)} />
    </>
  );
}
