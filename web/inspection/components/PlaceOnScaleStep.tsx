import { useEffect, useState } from 'react';
import { inspectionPrecision, T } from '@web/foundation';
import { useStepperContext, WeighingPanel } from '@web/controls';

/** Wait this long at least before the reading shows, so the kit has settled on the scale. */
export const PLACE_ON_SCALE_MIN_INTERVAL_MS = 2000;

/** The conference: the kit is put on the scale and weighed; its reading goes on to the result. */
export function PlaceOnScaleStep() {
  const {
    sharedData,
    setSharedData,
    goToNextStep,
    setIsPrevButtonDisabled,
    setIsNextButtonDisabled,
    setHandleNextAction,
  } = useStepperContext();
  const [weighing, setWeighing] = useState(0);

  useEffect(() => {
    setIsPrevButtonDisabled(true);
    setIsNextButtonDisabled(true);
  }, [setIsPrevButtonDisabled, setIsNextButtonDisabled]);

  const entity = T('entity:kit');
  const onWeight = (reading: number) => {
    if (reading === 0) {
      // Nothing on the scale yet: next weighs anew once the kit is on it.
      setIsNextButtonDisabled(false);
      setHandleNextAction(() => {
        setIsNextButtonDisabled(true);
        setWeighing((count) => count + 1);
      });
      return;
    }
    setSharedData({ ...(sharedData as object), scaleWeight: reading });
    goToNextStep();
  };

  return (
    <WeighingPanel
      key={weighing}
      entity="Kit"
      needToRemove={false}
      scalePrecision={inspectionPrecision}
      minInterval={PLACE_ON_SCALE_MIN_INTERVAL_MS}
      placeOnScaleTitle={T('scale:placeOnScaleTitle', { entity })}
      placeOnScaleSubtitle={T('scale:placeOnScaleInstruction', { entity })}
      onWeight={onWeight}
    />
  );
}
