// After the surgery: used material is read, inspected (kits weighed), unused read back, and the
// surgery finished with both lists.
import { Flex, Grid, Spinner, Text } from '@web/foundation/ui';
import { useEffect, useState } from 'react';
import { LuCircleCheck, LuQrCode } from 'react-icons/lu';
import {
  DivergenceReasonDialog,
  EntitySummary,
  FormContainer,
  InspectionRecordErrorDialog,
  MutationResultDialog,
  SensorCheckStep,
  StepperPanel,
  useInspectionWeighing,
  useStepperContext,
  WeighingPanel,
  NoReferenceWeight,
  WeightResult,
  ReadProgress,
  type MaterialDetails,
  entityKey,
  isKitMaterial,
  surgeryFlowSchema,
  useFlowParams,
  ProgressLine,
  stepDialogProps,
} from '@web/controls';
import { RichText, surgeryRoomPrecision, T, useNavigation } from '@web/foundation';
import {
  AppDialog,
  DialogFooter,
  dialogButtonLook,
  MessageType,
  PageHeading,
  PageTitle,
  PrimaryButton,
} from '@web/frame';
import { useFinishSurgery } from '../api/finishSurgery';
import { useSurgery } from '../api/surgery';
import { MaterialGrid } from '../flow/RoomMaterialGrid';
import { reservedMaterials, Steps, useSeparationShared, useSeparationState } from '../flow/separationState';
import { ReadSuccessDialog, useRoomReader } from '../flow/useRoomReader';

const kitOrItem = () => T('entity:kitOrItem');

function SummaryGrid({
  entities,
  status,
  variant,
}: {
  entities: MaterialDetails[];
  status: (m: MaterialDetails) => string;
  variant?: (m: MaterialDetails) => MessageType;
}) {
  return (
    <Grid columns={{ base: 2, lg: 3 }} gap="6" justifyItems="center">
      {entities.map((material) => (
        <EntitySummary
          key={entityKey(material)}
          data={material}
          status={status(material)}
          variant={variant?.(material)}
          showItemCount
        />
      ))}
    </Grid>
  );
}

interface UsedMaterialReaderProps {
  title?: string;
  subtitle?: string;
  surgeryId: number;
  shouldAdvanceStep?: boolean;
}

function UsedMaterialReader({
  title = 'Leia o código',
  subtitle = 'Aponte o Leitor para o QR CODE do Material',
  surgeryId,
  shouldAdvanceStep = true,
}: UsedMaterialReaderProps) {
  const { data: surgery, isLoading } = useSurgery({ id: surgeryId });
  const { usedEntities, read, write, goToNextStep } = useSeparationState();
  const reader = useRoomReader({
    surgeryId,
    skip: (code) => (read().usedEntities ?? []).some((material) => material.barcode === code),
    accept: (material) => {
      const state = read();
      const used = state.usedEntities ?? [];
      if (used.some((entry) => entry.barcode === material.barcode)) return false;
      write({ ...state, usedEntities: [...used, material] });
      return true;
    },
  });
  if (isLoading) return <Spinner size="xl" />;
  const usedKeys = new Set(usedEntities.map(entityKey));
  const pending = reservedMaterials(surgery).filter((material) => !usedKeys.has(entityKey(material)));
  return (
    <>
      <PageHeading icon={LuQrCode} title={title} px={{ base: '4', xl: '16' }} data-reader>
        {subtitle}
      </PageHeading>
      {pending.length > 0 && (
        <>
          <PageTitle>{T('common:entityPending', { entity: T('label:materials') })}</PageTitle>
          <div data-pending-materials={pending.length}>
            <SummaryGrid entities={pending} status={() => 'pending'} />
          </div>
        </>
      )}
      {reader.refusals}
      <ReadSuccessDialog
        open={reader.successOpen}
        entity={kitOrItem()}
        onConfirm={() => {
          reader.closeSuccess();
          if (shouldAdvanceStep) goToNextStep();
        }}
      />
    </>
  );
}

function SeparationReadStep() {
  const { surgeryId, entityCount, valid } = useFlowParams();
  const { write } = useSeparationState();
  const { goBack } = useNavigation();
  useEffect(() => {
    if (valid) write({ id: surgeryId, entityCount });
  }, [valid, surgeryId, entityCount, write]);
  if (!valid || surgeryId === undefined) return null;
  return (
    <AppDialog {...stepDialogProps} noConfirmButton closeButtonLabel="leave" onClose={goBack}>
      <UsedMaterialReader
        title={T('qrcode:readWithEntity', { entity: kitOrItem() })}
        subtitle={T('qrcode:instructions:default', { entity: kitOrItem() })}
        surgeryId={surgeryId}
      />
      <ProgressLine>
        <ReadProgress current="none" total={entityCount ?? 0} />
      </ProgressLine>
    </AppDialog>
  );
}

function SeparationScanStep() {
  const { surgeryId } = useFlowParams();
  const { data: surgery } = useSurgery({ id: surgeryId ?? 0 });
  const { usedEntities, usedEntitiesLength: used, goToNextStep } = useSeparationState();
  const { update } = useSeparationShared();
  const reserved = reservedMaterials(surgery);
  useEffect(() => {
    // Everything reserved was used: nothing is left to return.
    if (reserved.length > 0 && used === reserved.length) goToNextStep();
  }, [reserved.length, used, goToNextStep]);
  const onlyUsed = () => {
    const usedKeys = new Set(usedEntities.map(entityKey));
    const nonUsedEntities = reserved.filter((material) => !usedKeys.has(entityKey(material)));
    update((current) => ({ ...current, nonUsedEntities, nonUsedRead: [] }));
    goToNextStep();
  };
  const label =
    used === 0
      ? T('plural:lastMaterialConfirmed_zero')
      : T(used === 1 ? 'plural:onlyUsedMaterial_one' : 'plural:onlyUsedMaterial_other');
  return (
    <AppDialog {...stepDialogProps} noCloseButton confirmButtonLabel={label} onConfirm={onlyUsed}>
      <UsedMaterialReader
        title={T('qrcode:continueReading')}
        subtitle={T('qrcode:addMoreKitOrItemOnlyReading')}
        surgeryId={surgeryId ?? 0}
        shouldAdvanceStep={false}
      />
      <Text fontSize="3xl" color="gray.400" fontWeight="200" data-used-label>
        {used > 0 ? T('common:materialUsed') : T('plural:lastMaterialConfirmed_zero')}
      </Text>
      <MaterialGrid entities={usedEntities} />
      <ProgressLine>
        <ReadProgress
          current={used}
          total={reserved.length}
          usedKey="materialUtilized"
          totalKey="materialReserved"
          fallbackKey="noneKitRead"
        />
      </ProgressLine>
    </AppDialog>
  );
}

function InspectionMaterialReader({
  title,
  subtitle,
  surgeryId,
}: {
  title: string;
  subtitle: string;
  surgeryId: number;
}) {
  const { usedEntities, read } = useSeparationState();
  const { shared, update } = useSeparationShared();
  const { setStep } = useStepperContext();
  const inspected = new Set(shared.entitiesInspected ?? []);
  const reader = useRoomReader({
    surgeryId,
    // Only used materials are inspected.
    skip: (code) => !(read().usedEntities ?? []).some((material) => material.barcode === code),
    accept: (material) => {
      const key = entityKey(material);
      let toConference = false;
      update((current) => {
        if ((current.entitiesInspected ?? []).includes(key)) return current;
        if (isKitMaterial(material)) {
          toConference = true;
          return { ...current, currentEntity: material, kitInspection: material, kitWeight: material.finalWeight };
        }
        return { ...current, currentEntity: material, entitiesInspected: [...(current.entitiesInspected ?? []), key] };
      });
      // The updater ran by now only when React applied it at once; decide from the render's copy too.
      if (toConference || (isKitMaterial(material) && !inspected.has(key))) setStep(Steps.CONFERENCE);
      return false;
    },
  });
  return (
    <>
      <PageHeading icon={LuQrCode} title={title} px={{ base: '4', xl: '16' }} data-reader>
        {subtitle}
      </PageHeading>
      <PageTitle>{T('common:entityToInspection', { entity: T('label:materials') })}</PageTitle>
      <div data-inspection-materials>
        <SummaryGrid
          entities={usedEntities}
          status={(material) => (inspected.has(entityKey(material)) ? 'materialRead' : 'inUse')}
          variant={(material) => (inspected.has(entityKey(material)) ? MessageType.SUCCESS : MessageType.WARNING)}
        />
      </div>
      {reader.refusals}
    </>
  );
}

function SeparationInspectionStep() {
  const { surgeryId, entityCount } = useFlowParams();
  const { usedEntitiesLength } = useSeparationState();
  const { shared } = useSeparationShared();
  const { setStep, setHandleNextAction } = useStepperContext();
  const allInspected = usedEntitiesLength === (shared.entitiesInspected ?? []).length;
  useEffect(() => setHandleNextAction(() => setStep(Steps.CONFERENCE)), [setHandleNextAction, setStep]);
  useEffect(() => {
    if (allInspected) setStep(Steps.CONFERENCE);
  }, [allInspected, setStep]);
  return (
    <AppDialog
      {...stepDialogProps}
      disabledBackButton
      closeButtonLabel="back"
      confirmButtonLabel={`${T('action:read')} ${T('plural:materialNonUtilized_other')}`}
      disabledConfirmButton={!allInspected}
      onConfirm={() => setStep(Steps.CONFERENCE)}
    >
      <InspectionMaterialReader
        title={T('qrcode:instructions:toScanForInspection', { entity: 'Material' })}
        subtitle={T('qrcode:inspectionAutoStart')}
        surgeryId={surgeryId ?? 0}
      />
      <ProgressLine>
        <ReadProgress
          current={usedEntitiesLength}
          total={entityCount ?? 0}
          usedKey="materialReserved_one"
          totalKey="materialReserved"
          fallbackKey="noneKitRead"
        />
      </ProgressLine>
    </AppDialog>
  );
}

function SurgeryKitWeighing() {
  const { entityCount } = useFlowParams();
  const { shared, update } = useSeparationShared();
  const { setStep, goToNextStep, setIsNextButtonDisabled, setIsPrevButtonDisabled, setHandleNextAction } =
    useStepperContext();
  const [attempt, setAttempt] = useState(0);
  const [weight, setWeight] = useState(0);
  const [showResult, setShowResult] = useState(false);
  const [emptyScale, setEmptyScale] = useState(false);
  const [reasonOpen, setReasonOpen] = useState(false);
  const precision = surgeryRoomPrecision;
  const kit = shared.kitInspection;
  const inspectedCount = (shared.entitiesInspected ?? []).length;
  const expectedUsed = (entityCount ?? 0) - (shared.nonUsedEntities?.length ?? 0);
  const allInspected = inspectedCount === expectedUsed;
  const markInspected = () =>
    kit &&
    update((current) => {
      const key = entityKey(kit);
      const list = current.entitiesInspected ?? [];
      return list.includes(key) ? current : { ...current, entitiesInspected: [...list, key] };
    });
  const verdict = useInspectionWeighing({
    kit: { id: kit?.id ?? 0, finalWeight: shared.kitWeight ?? 0, kitItems: kit?.kitItems as never },
    currentWeight: weight,
    generateFlow: false,
    scalePrecision: precision,
    onValidWeight: markInspected,
  });
  const newAttempt = () => {
    setAttempt((count) => count + 1);
    setEmptyScale(false);
    setShowResult(false);
  };

  useEffect(() => {
    if (allInspected) {
      setIsPrevButtonDisabled(true);
      setIsNextButtonDisabled(false);
      setHandleNextAction(() => goToNextStep());
      return;
    }
    setIsPrevButtonDisabled(!showResult);
    setIsNextButtonDisabled(!showResult && !emptyScale);
    setHandleNextAction(emptyScale ? () => newAttempt() : undefined);
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [allInspected, showResult, emptyScale]);

  // The last verdict stays on screen until the operator has seen it.
  if (allInspected && !showResult)
    return (
      <Flex direction="column" align="center" py="10" w="full" data-all-inspected>
        <PageHeading variant="green" icon={LuCircleCheck} title={T('common:materialInspected')}>
          {T('common:allMaterialsUsedInspected')}
        </PageHeading>
      </Flex>
    );
  if (!kit || !isKitMaterial(kit)) return null;

  const recorded = verdict.isSuccessInspection;
  // A verdict the server refused is no inspection: the kit is weighed or recorded again.
  const failed = showResult && !verdict.isRecording && !recorded;
  const color = recorded ? 'green' : (verdict.statusColor ?? 'red');
  const onMain = () => {
    if (allInspected) setShowResult(false);
    else if (recorded) setStep(Steps.INSPECTION);
    else newAttempt();
  };
  const entityText = T('common:entityCompleted', { entity: 'Kit' });
  return (
    <Flex direction="column" align="center" w="full" data-kit-weighing={kit.id} data-attempt={attempt}>
      {!showResult && (
        <WeighingPanel
          key={attempt}
          scalePrecision={precision}
          minInterval={2000}
          entity="Kit"
          needToRemove={false}
          placeOnScaleTitle={T('scale:placeOnScaleTitle', { entity: entityText })}
          placeOnScaleSubtitle={T('scale:placeOnScaleInstruction', { entity: 'Kit' })}
          onWeight={(reading) => {
            if (reading === 0) setEmptyScale(true);
            else {
              setWeight(reading);
              setShowResult(true);
            }
          }}
        />
      )}
      {/* No way to close: the result goes only through its buttons, so a kit is never left without verdict. */}
      <AppDialog
        open={showResult && !verdict.recordError}
        hideHeader
        noCloseIcon
        noBackIcon
        noCloseButton
        animation={false}
        onConfirm={onMain}
      >
        <DialogFooter>
          {failed && attempt >= 2 && (
            <PrimaryButton
              {...dialogButtonLook}
              colorPalette="red"
              onClick={() => setReasonOpen(true)}
              data-with-divergence
            >
              {T('action:continueWith', { label: T('label:divergence') })}
            </PrimaryButton>
          )}
          <PrimaryButton {...dialogButtonLook} colorPalette={color} disabled={verdict.isRecording} onClick={onMain}>
            {recorded ? T('action:continue', { label: T('common:inspection') }) : T('action:redo')}
          </PrimaryButton>
        </DialogFooter>
        <div data-room-result={recorded ? 'success' : verdict.isRecording ? 'recording' : 'failure'}>
          {/* Until the server has the verdict nothing reads as done: a weight within range shows only that it is being sent. */}
          {verdict.noReferenceWeight ? (
            <NoReferenceWeight />
          ) : verdict.isRecording && verdict.isValidWeight ? (
            <Flex direction="column" align="center" gap="6" py="10" w="full" data-sending-verdict>
              <Spinner size="xl" />
              <Text fontSize="2xl">{T('inspection:sendingVerdict')}</Text>
            </Flex>
          ) : (
            <WeightResult
              weight={weight}
              expectedWeight={shared.kitWeight ?? 0}
              weightPrecision={precision}
              missingItems={verdict.missingItems}
              showAsSuccess={recorded}
              successTitle={T('inspection:completed', { status: T('label:success') })}
              errorTitle={T('common:kitDivergences')}
              successWeightMessage={T('inspection:successMessage', { entity: 'Kit' })}
              higherWeightMessage={<RichText i18nKey="inspection:higherWeightMessage" values={{ entity: 'Kit' }} />}
              lowerWeightMessage={<RichText i18nKey="inspection:lowerWeightMessage" values={{ entity: 'Kit' }} />}
            />
          )}
        </div>
      </AppDialog>
      <InspectionRecordErrorDialog
        open={showResult && !!verdict.recordError}
        onRetry={verdict.retryRecord}
        onBack={newAttempt}
      />
      <DivergenceReasonDialog
        open={reasonOpen}
        kitsId={[kit.id]}
        generateFlow={false}
        onClose={() => setReasonOpen(false)}
        onConfirm={() => {
          markInspected();
          setReasonOpen(false);
          setStep(Steps.INSPECTION);
        }}
      />
    </Flex>
  );
}

function UnusedMaterialReader({ title, subtitle, surgeryId }: { title: string; subtitle?: string; surgeryId: number }) {
  const { usedEntities, read } = useSeparationState();
  const { shared, update } = useSeparationShared();
  const nonUsed = shared.nonUsedEntities ?? [];
  const readBack = shared.nonUsedRead ?? [];
  const reader = useRoomReader({
    surgeryId,
    skip: (code) => (read().usedEntities ?? []).some((material) => material.barcode === code),
    accept: (material) => {
      let added = false;
      update((current) => {
        const list = current.nonUsedRead ?? [];
        if (list.some((entry) => entry.barcode === material.barcode)) return current;
        added = true;
        return { ...current, nonUsedRead: [...list, material] };
      });
      return added || !readBack.some((entry) => entry.barcode === material.barcode);
    },
  });
  return (
    <>
      {nonUsed.length > 0 && readBack.length === 0 ? (
        <>
          <PageHeading icon={LuQrCode} title={title} px={{ base: '4', xl: '16' }} data-reader>
            {subtitle ?? T('qrcode:instructions:default', { entity: 'Material' })}
          </PageHeading>
          <SummaryGrid entities={nonUsed} status={() => 'pending'} />
        </>
      ) : (
        <>
          <PageHeading variant="green" icon={LuCircleCheck} title={T('plural:statusCompliantMaterials')} data-reader />
          <PageTitle>{T('surgery:entityUsed', { entity: '' })}</PageTitle>
          <MaterialGrid entities={usedEntities} />
          {nonUsed.length > 0 && (
            <>
              <PageTitle>{T('plural:materialNonUtilized_other')}</PageTitle>
              <MaterialGrid entities={nonUsed} />
            </>
          )}
        </>
      )}
      {reader.refusals}
      <ReadSuccessDialog
        open={reader.successOpen}
        entity={T('plural:material_other')}
        onConfirm={reader.closeSuccess}
      />
    </>
  );
}

function FinalCheckStep() {
  const { surgeryId, entityCount } = useFlowParams();
  const { usedEntities } = useSeparationState();
  const { shared } = useSeparationShared();
  const { setIsPrevButtonDisabled } = useStepperContext();
  const { navigate, goBack } = useNavigation();
  const finish = useFinishSurgery();
  useEffect(() => setIsPrevButtonDisabled(true), [setIsPrevButtonDisabled]);
  const nonUsed = shared.nonUsedEntities ?? [];
  const readBack = shared.nonUsedRead ?? [];
  const ids = (list: MaterialDetails[], entity: string) =>
    list.filter((material) => material.entity === entity).map((material) => material.id);
  // Every used kit has a recorded verdict or reason (items count once read), or the surgery is not finished.
  const inspected = new Set(shared.entitiesInspected ?? []);
  const allInspected = usedEntities.every((material) => inspected.has(entityKey(material)));
  const send = () =>
    allInspected &&
    finish.mutate({
      input: {
        id: surgeryId ?? 0,
        nonUsedKits: ids(nonUsed, 'Kit'),
        usedKits: ids(usedEntities, 'Kit'),
        nonUsedItems: ids(nonUsed, 'Item'),
        usedItems: ids(usedEntities, 'Item'),
      },
    });
  return (
    <>
      <AppDialog
        {...stepDialogProps}
        open={!finish.isSuccess}
        closeButtonLabel="back"
        disabledBackButton
        confirmButtonLabel="finish"
        disabledConfirmButton={
          !allInspected || (nonUsed.length > 0 && readBack.length < nonUsed.length) || finish.isPending
        }
        onConfirm={send}
      >
        <UnusedMaterialReader
          title={T('qrcode:instructions:toScanForInspection', { entity: 'Material' })}
          subtitle={T('qrcode:instructions:toScanUnusedMaterial')}
          surgeryId={surgeryId ?? 0}
        />
        <ProgressLine>
          <ReadProgress
            current={nonUsed.length}
            total={entityCount ?? 0}
            usedKey="materialNonUtilized_other"
            totalKey="materialReserved"
            fallbackKey="materialNonUtilized_zero"
          />
        </ProgressLine>
      </AppDialog>
      <MutationResultDialog
        isSuccess={finish.isSuccess}
        isError={finish.isError}
        error={finish.error}
        animation={false}
        noCloseButton={false}
        title="surgery:completed"
        message="surgery:processCompletedSuccess"
        onConfirm={() => navigate('/surgery-room')}
        onClose={goBack}
        onSubmit={send}
      />
    </>
  );
}

export function SeparationFlow() {
  return (
    <FormContainer formSchema={surgeryFlowSchema} mode="onChange" h="full">
      <StepperPanel
        confirmBeforeClose
        closeRedirect="/surgery-room"
        steps={[
          { title: T('step:common:sensor'), component: <SensorCheckStep /> },
          { title: T('step:common:read'), component: <SeparationReadStep /> },
          { title: T('step:inspection:separationScan'), component: <SeparationScanStep /> },
          { title: T('step:inspection:title'), component: <SeparationInspectionStep /> },
          { title: T('step:common:conference'), component: <SurgeryKitWeighing /> },
          { title: T('step:inspection:finalCheck'), component: <FinalCheckStep /> },
        ]}
      />
    </FormContainer>
  );
}
