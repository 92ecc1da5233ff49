import { Flex } from '@web/foundation/ui';
import { useEffect } from 'react';
import { LuCircleCheck } from 'react-icons/lu';
import { RichText, T, useNavigation } from '@web/foundation';
import { PageHeading } from '@web/frame';
import { InspectionRecordErrorDialog, useStepperContext } from '@web/controls';
import type { InspectionMaterial } from './material';
import { useVerdict } from './useVerdict';

/** The QR-code inspection's verdict: no weighing; the tag is printed once the server has it. */
export function QRCodeInspectionResultStep() {
  const {
    sharedData,
    goToNextStep,
    setStepperColor,
    setIsPrevButtonDisabled,
    setIsNextButtonDisabled,
    setPrevLabel,
    setNextLabel,
    setHandlePrevAction,
    setHandleNextAction,
  } = useStepperContext();
  const { goToHome } = useNavigation();
  const material = sharedData as InspectionMaterial;
  const verdict = useVerdict(material);
  const { sendOnce } = verdict;
  const success = !material?.hasDivergence;
  useEffect(() => sendOnce(success), [sendOnce, success]);

  const recorded = verdict.state === 'recorded';
  useEffect(() => {
    setIsPrevButtonDisabled(false);
    setPrevLabel('leave');
    setHandlePrevAction(goToHome);
    setNextLabel('print', { label: T('common:qrCode') });
    setHandleNextAction(goToNextStep);
    setIsNextButtonDisabled(!recorded);
    setStepperColor(recorded ? 'green' : undefined);
  }, [
    recorded,
    goToHome,
    goToNextStep,
    setStepperColor,
    setIsPrevButtonDisabled,
    setIsNextButtonDisabled,
    setPrevLabel,
    setNextLabel,
    setHandlePrevAction,
    setHandleNextAction,
  ]);

  const entity = material?.inspectionType ?? 'Item';
  return (
    <Flex
      direction="column"
      align="center"
      w="full"
      py="10"
      data-result-step="qrcode"
      data-recorded={recorded || undefined}
    >
      {recorded && (
        <PageHeading
          variant="green"
          icon={LuCircleCheck}
          title={T('inspection:completed', { status: T(success ? 'label:success' : 'label:divergence') })}
        >
          <RichText i18nKey="inspection:successMessagePrintQrCode" values={{ entity, name: material?.name ?? '' }} />
        </PageHeading>
      )}
      <InspectionRecordErrorDialog open={verdict.state === 'failed'} onRetry={verdict.retry} onBack={goToHome} />
    </Flex>
  );
}
