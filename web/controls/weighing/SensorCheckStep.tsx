import { useEffect, useState } from 'react';
import { LuScale } from 'react-icons/lu';
import { inspectionPrecision, loadedScaleEnvironment, T } from '@web/foundation';
import { PageHeading } from '@web/frame';
import { Spinner } from '@web/foundation/ui';
import { Flex } from 'styled-system/jsx';
import { useStepperContext } from '../stepper/StepperContext';
import { ScaleConnectionErrorDialog, TareDialog } from './ScaleDialogs';
import { useScale } from './useScale';

/** First step of a weighing flow: the scale must read an empty load before anything is weighed. */
export function SensorCheckStep() {
  const { goToNextStep, setIsNextButtonDisabled, setIsPrevButtonDisabled } = useStepperContext();
  const [tareOpen, setTareOpen] = useState(false);
  const development = loadedScaleEnvironment === 'development';

  useEffect(() => {
    setIsPrevButtonDisabled(true);
    setIsNextButtonDisabled(true);
  }, [setIsPrevButtonDisabled, setIsNextButtonDisabled]);

  const scale = useScale({
    scalePrecision: inspectionPrecision,
    onWeight: (reading) => {
      if (reading === 0 || development) goToNextStep();
      else setTareOpen(true);
    },
  });

  return (
    <Flex direction="column" align="center" gap="10" w="full" py="10" data-sensor-check>
      <PageHeading icon={LuScale} title={T('scale:checkSensor:title')}>
        {T('scale:checkSensor:message')}
      </PageHeading>
      {scale.isLoading && <Spinner size="xl" />}
      <TareDialog scale={scale} open={tareOpen} title={T('scale:inconsistentSensor')} />
      <ScaleConnectionErrorDialog open={scale.hasScaleError} />
    </Flex>
  );
}
