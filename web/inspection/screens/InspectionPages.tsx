import { Flex } from '@web/foundation/ui';
import { useMemo } from 'react';
import { StepperPanel } from '@web/controls';
import { stepperSteps, type InspectionFlow } from '../flows/steps';

function InspectionPage({ flow }: { flow: InspectionFlow }) {
  const steps = useMemo(() => stepperSteps(flow), [flow]);
  return (
    <Flex direction="column" align="center" w="full" data-inspection-page={flow}>
      {/* The batch ends green by itself; the others colour their steps as their results say. */}
      <StepperPanel steps={steps} confirmBeforeClose customFinalColor={flow !== 'batch'} />
    </Flex>
  );
}

export const FullInspectionPage = () => <InspectionPage flow="full" />;
export const LightInspectionPage = () => <InspectionPage flow="light" />;
export const QRCodeInspectionPage = () => <InspectionPage flow="qrcode" />;
export const BatchInspectionPage = () => <InspectionPage flow="batch" />;
