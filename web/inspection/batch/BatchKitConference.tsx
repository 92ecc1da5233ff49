import { Box, Flex } from '@web/foundation/ui';
import { useEffect, useState, type CSSProperties } from 'react';
import { inspectionPrecision, RichText, T } from '@web/foundation';
import { colorVariable, FooterButtons, MessageType, PrimaryButton, SecondaryButton } from '@web/frame';
import {
  DivergenceReasonDialog,
  EntitySummary,
  InspectionRecordErrorDialog,
  useInspectionWeighing,
  useStepperContext,
  WeighingPanel,
  NoReferenceWeight,
  WeightResult,
  type MaterialRecord,
} from '@web/controls';
import { PLACE_ON_SCALE_MIN_INTERVAL_MS } from '../components/PlaceOnScaleStep';
import { KitItemCount } from './pieces';
import type { BatchKit } from './useBatchKits';

// The buttons close the screen as every step's footer does, and stay in view over a long result.
const footerAtBottom = {
  mt: 'auto',
  position: 'sticky',
  bottom: '0',
  bg: 'white',
  'data-conference-footer': '',
} as const;

/** Redos offered before going on with a divergence is. */
export const REDOS_BEFORE_DIVERGENCE = 2;

function Verdict({
  kit,
  reading,
  redos,
  onRedo,
  onFinish,
}: {
  kit: BatchKit;
  reading: number;
  redos: number;
  onRedo: () => void;
  onFinish: (update: Partial<BatchKit>) => void;
}) {
  const { setStepperColor } = useStepperContext();
  const [askingReason, setAskingReason] = useState(false);
  const weighing = useInspectionWeighing({
    kit: { id: kit.id, finalWeight: kit.finalWeight, kitItems: kit.kitItems },
    currentWeight: reading,
    generateFlow: true,
  });
  useEffect(() => setStepperColor(weighing.statusColor), [weighing.statusColor, setStepperColor]);

  const passed = weighing.isSuccessInspection;
  const judged = passed || (!weighing.isValidWeight && !weighing.isRecording && !weighing.recordError);
  const message = T('common:weightDivergence');
  return (
    <Flex
      direction="column"
      align="center"
      gap="8"
      w="full"
      minH="full"
      pt="10"
      data-kit-conference-result={passed ? 'valid' : 'invalid'}
    >
      {judged && weighing.noReferenceWeight && <NoReferenceWeight />}
      {judged && !weighing.noReferenceWeight && (
        <WeightResult
          weight={reading}
          expectedWeight={weighing.expectedWeight}
          weightPrecision={weighing.scalePrecision}
          missingItems={weighing.missingItems}
          higherWeightMessage={message}
          lowerWeightMessage={message}
          successWeightMessage={
            <RichText i18nKey="inspection:successMessagePrintQrCode" values={{ entity: 'Kit', name: kit.name ?? '' }} />
          }
        />
      )}
      <Box w="33%">
        <EntitySummary
          data={kit as MaterialRecord}
          status="completed"
          variant={MessageType.SUCCESS}
          description={<KitItemCount kit={kit} />}
        />
      </Box>
      {/* The dialogs draw nothing in place; the footer stays the last piece, at the foot. */}
      <DivergenceReasonDialog
        open={askingReason}
        kitsId={[kit.id]}
        title={T('inspection:batch:kitsNotInspected')}
        message={T('inspection:batch:continueWithDivergence')}
        generateFlow
        onClose={() => setAskingReason(false)}
        onConfirm={() => {
          setAskingReason(false);
          setStepperColor(undefined);
          onFinish({ hasWeightDivergence: true, finalWeight: reading, inspected: true });
        }}
      />
      <InspectionRecordErrorDialog open={!!weighing.recordError} onRetry={weighing.retryRecord} onBack={onRedo} />
      {judged && (
        <FooterButtons {...footerAtBottom}>
          {passed ? (
            <PrimaryButton
              colorPalette="green"
              data-conference-continue
              onClick={() => onFinish({ hasWeightDivergence: false, finalWeight: reading, inspected: true })}
            >
              {T('action:continue', { label: T('common:conference') })}
            </PrimaryButton>
          ) : redos < REDOS_BEFORE_DIVERGENCE ? (
            <PrimaryButton colorPalette={weighing.statusColor} onClick={onRedo}>
              {T('action:redoProcess')}
            </PrimaryButton>
          ) : (
            <>
              <SecondaryButton onClick={onRedo}>{T('action:redoProcess')}</SecondaryButton>
              <PrimaryButton
                colorPalette={weighing.statusColor}
                data-continue-with-divergence
                onClick={() => setAskingReason(true)}
              >
                {T('action:continueWith', { label: T('label:divergence') })}
              </PrimaryButton>
            </>
          )}
        </FooterButtons>
      )}
    </Flex>
  );
}

/**
 * One kit of the batch weighed against its registered weight, over the whole screen. It has no way
 * out but its own end: hiding it mid-weighing would leave the conference without the kit's reading.
 */
export function BatchKitConference({
  kit,
  onFinish,
}: {
  kit: BatchKit;
  onFinish: (update?: Partial<BatchKit>) => void;
}) {
  const [attempt, setAttempt] = useState(0);
  const [redos, setRedos] = useState(0);
  const [reading, setReading] = useState<number>();
  const entity = T('common:entityCompleted', { entity: 'kit' });
  // Coloured like the stepper behind it, which takes the weighing's status colour. Only the band takes
  // it: the pieces inside keep their own palettes.
  const palette = useStepperContext().stepperColor ?? 'primary';
  const weighAgain = (counted: boolean) => {
    if (counted) setRedos((count) => count + 1);
    setReading(undefined);
    setAttempt((count) => count + 1);
  };
  return (
    <Box
      position="fixed"
      inset="0"
      bg="white"
      zIndex={1000}
      overflowY="auto"
      borderTopWidth="8px"
      borderColor="var(--conference-band)"
      style={{ '--conference-band': colorVariable(`${palette}.500`) } as CSSProperties}
      data-batch-kit-conference={kit.id}
      data-color={palette}
    >
      {reading === undefined || reading === 0 ? (
        <Flex direction="column" align="center" w="full" minH="full">
          <WeighingPanel
            key={attempt}
            entity="Kit"
            needToRemove={false}
            scalePrecision={inspectionPrecision}
            minInterval={PLACE_ON_SCALE_MIN_INTERVAL_MS}
            placeOnScaleTitle={T('scale:placeOnScaleTitle', { entity })}
            placeOnScaleSubtitle={T('scale:placeOnScaleInstruction', { entity: 'Kit' })}
            onWeight={setReading}
          />
          {reading === 0 && (
            <FooterButtons {...footerAtBottom}>
              <PrimaryButton colorPalette={palette} data-weigh-again onClick={() => weighAgain(false)}>
                {T('action:advance')}
              </PrimaryButton>
            </FooterButtons>
          )}
        </Flex>
      ) : (
        <Verdict
          key={attempt}
          kit={kit}
          reading={reading}
          redos={redos}
          onRedo={() => weighAgain(true)}
          onFinish={onFinish}
        />
      )}
    </Box>
  );
}
