import { Flex } from '@web/foundation/ui';
import { useEffect, useRef, useState } from 'react';
import { pageLocation, RichText, T, useNavigation } from '@web/foundation';
import { PageHeading, PrimaryButton } from '@web/frame';
import {
  DivergenceReasonDialog,
  InspectionRecordErrorDialog,
  useInspectionWeighing,
  useStepperContext,
  NoReferenceWeight,
  WeightResult,
} from '@web/controls';
import type { InspectionMaterial } from './material';
import { useVerdict } from './useVerdict';

/** From this failed weighing on the operator may go on with a divergence and its reason. */
export const DIVERGENCE_AFTER_ATTEMPTS = 3;

function useConferenceEnd() {
  const { setIsPrevButtonDisabled, setPrevLabel, setHandlePrevAction } = useStepperContext();
  const { goToHome } = useNavigation();
  useEffect(() => {
    setIsPrevButtonDisabled(false);
    setPrevLabel('leave');
    setHandlePrevAction(goToHome);
  }, [goToHome, setIsPrevButtonDisabled, setPrevLabel, setHandlePrevAction]);
}

/** A single item: its verdict is a success once recorded; no weight is compared. */
export function ItemInspectionResult({ isLight }: { isLight?: boolean }) {
  const { sharedData, setStepperColor, setIsNextButtonDisabled, setNextLabel, setHandleNextAction } =
    useStepperContext();
  const { goToHome } = useNavigation();
  const material = sharedData as InspectionMaterial;
  const verdict = useVerdict(material, { isLight });
  const { sendOnce } = verdict;
  useConferenceEnd();

  useEffect(() => sendOnce(true), [sendOnce]);
  const recorded = verdict.state === 'recorded';
  useEffect(() => {
    setIsNextButtonDisabled(!recorded);
    setStepperColor(recorded ? 'green' : undefined);
    if (isLight) {
      setNextLabel('newInspection');
      setHandleNextAction(() => pageLocation.reload());
    } else {
      setNextLabel('leave');
      setHandleNextAction(goToHome);
    }
  }, [recorded, isLight, goToHome, setIsNextButtonDisabled, setStepperColor, setNextLabel, setHandleNextAction]);

  const entity = material?.entity ?? 'Item';
  return (
    <Flex
      direction="column"
      align="center"
      w="full"
      py="10"
      data-result-step="item"
      data-recorded={recorded || undefined}
    >
      {recorded && (
        <PageHeading
          variant="green"
          image="success-weight.svg"
          title={T('inspection:completed', { status: T('label:success') })}
        >
          {`${T('inspection:successMessageEntity', { entity })}.`}
        </PageHeading>
      )}
      <InspectionRecordErrorDialog open={verdict.state === 'failed'} onRetry={verdict.retry} onBack={goToHome} />
    </Flex>
  );
}

/** A kit: its reading against the registered weight, redone until it passes or a divergence is given. */
export function KitInspectionResult({ isLight }: { isLight?: boolean }) {
  const {
    sharedData,
    setSharedData,
    goToNextStep,
    goToPrevStep,
    setStepperColor,
    setIsNextButtonDisabled,
    setNextLabel,
    setHandleNextAction,
    setAdditionalFooterButton,
  } = useStepperContext();
  const material = sharedData as InspectionMaterial;
  const initial = useRef({ attempts: material?.attempsCounter ?? 0, material });
  const kit = initial.current.material;
  const [attempts, setAttempts] = useState(initial.current.attempts);
  const [divergenceSaved, setDivergenceSaved] = useState(false);
  const [askingReason, setAskingReason] = useState(false);
  useConferenceEnd();

  const weighing = useInspectionWeighing({
    kit: { id: kit.id, finalWeight: kit.finalWeight, kitItems: kit.kitItems },
    currentWeight: kit.scaleWeight ?? 0,
    isLight,
    onInvalidWeight: () => {
      const count = initial.current.attempts + 1;
      setAttempts(count);
      setSharedData({ ...initial.current.material, attempsCounter: count });
    },
  });
  const passed = weighing.isSuccessInspection || divergenceSaved;
  const failed = !weighing.isValidWeight && !divergenceSaved && weighing.expectedWeight > 0 && !!kit.scaleWeight;

  useEffect(() => {
    if (passed) {
      setStepperColor('green');
      setIsNextButtonDisabled(false);
      if (isLight) {
        setNextLabel('newInspection');
        setHandleNextAction(() => pageLocation.reload());
      } else {
        setNextLabel('print', { label: T('common:qrCode') });
        setHandleNextAction(goToNextStep);
      }
      setAdditionalFooterButton(null);
      return;
    }
    if (failed) {
      setStepperColor(weighing.statusColor);
      setIsNextButtonDisabled(weighing.isRecording);
      setNextLabel('redoProcess');
      setHandleNextAction(goToPrevStep);
      setAdditionalFooterButton(
        attempts >= DIVERGENCE_AFTER_ATTEMPTS ? (
          <PrimaryButton
            colorPalette="red"
            data-continue-with-divergence
            onMouseDown={(event) => event.preventDefault()}
            onClick={() => setAskingReason(true)}
          >
            {T('action:continueWith', { label: T('label:divergence') })}
          </PrimaryButton>
        ) : null,
      );
      return;
    }
    // Until the server has the verdict nothing leads on.
    setIsNextButtonDisabled(true);
  }, [
    passed,
    failed,
    attempts,
    isLight,
    weighing.statusColor,
    weighing.isRecording,
    goToNextStep,
    goToPrevStep,
    setStepperColor,
    setIsNextButtonDisabled,
    setNextLabel,
    setHandleNextAction,
    setAdditionalFooterButton,
  ]);

  const entity = kit.entity ?? 'Kit';
  const success = [
    T('inspection:successMessageEntity', { entity }),
    ...(divergenceSaved ? [T('inspection:divergenceMessage')] : []),
    ...(isLight ? [] : [T('inspection:nextStepMessage', { entity })]),
  ].join(', ');
  const showResult = passed || failed;
  return (
    <Flex
      direction="column"
      align="center"
      w="full"
      py="10"
      data-result-step="kit"
      data-status-color={passed ? 'green' : (weighing.statusColor ?? '')}
      data-attempts={attempts}
    >
      {weighing.noReferenceWeight && <NoReferenceWeight />}
      {showResult && (
        <WeightResult
          weight={kit.scaleWeight ?? 0}
          expectedWeight={weighing.expectedWeight}
          weightPrecision={weighing.scalePrecision}
          missingItems={weighing.missingItems}
          showAsSuccess={passed}
          successTitle={T('inspection:completed', {
            status: T(divergenceSaved ? 'label:divergence' : 'label:success'),
          })}
          errorTitle={T('common:entityDivergences', { entity })}
          higherWeightMessage={T('inspection:higherWeightMessage', { entity })}
          lowerWeightMessage={<RichText i18nKey="inspection:lowerWeightMessage" values={{ entity }} />}
          successWeightMessage={`${success}.`}
        />
      )}
      <DivergenceReasonDialog
        open={askingReason}
        kitsId={[kit.id]}
        generateFlow
        onClose={() => setAskingReason(false)}
        onConfirm={() => {
          setAskingReason(false);
          setDivergenceSaved(true);
        }}
      />
      <InspectionRecordErrorDialog open={!!weighing.recordError} onRetry={weighing.retryRecord} onBack={goToPrevStep} />
    </Flex>
  );
}

export function InspectionResultStep({ isLight }: { isLight?: boolean }) {
  const { sharedData } = useStepperContext();
  return (sharedData as InspectionMaterial)?.entity === 'Item' ? (
    <ItemInspectionResult isLight={isLight} />
  ) : (
    <KitInspectionResult isLight={isLight} />
  );
}
