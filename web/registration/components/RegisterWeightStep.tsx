import { useCallback, useEffect, useRef, useState } from 'react';
import { useWatch } from 'react-hook-form';
import { numberValue, useFormContext, useStepperContext, WeighingPanel } from '@web/controls';
import { EntityType, lowerFirst, registerPrecision, T } from '@web/foundation';

export interface RegisterWeightStepProps {
  entity: EntityType;
  fieldName: string;
  onConfirm?: () => void;
}

/**
 * A weighing of the registration: a positive reading counts once the next reading repeats it
 * exactly; then the material is taken off and the step is done.
 */
export function RegisterWeightStep({ entity, fieldName, onConfirm }: RegisterWeightStepProps) {
  const { form } = useFormContext();
  const {
    setPrevLabel,
    setNextLabel,
    setIsPrevButtonDisabled,
    setHandleNextAction,
    setIsNextButtonDisabled,
    goToNextStep,
  } = useStepperContext();
  const [panel, setPanel] = useState(0);
  const [finished, setFinished] = useState(false);
  const value = numberValue(useWatch({ control: form.control, name: fieldName }));
  const latest = useRef<number | undefined>(undefined);

  const weighAgain = useCallback(() => {
    latest.current = undefined;
    form.setValue(fieldName as never, undefined as never);
    setFinished(false);
    setPanel((current) => current + 1);
  }, [form, fieldName]);

  useEffect(() => {
    // The first panel is already reading: only the old value goes.
    form.setValue(fieldName as never, undefined as never);
    setPrevLabel('back');
    setNextLabel('advance');
    setIsPrevButtonDisabled(true);
    setHandleNextAction(weighAgain);
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, []);

  useEffect(() => setIsNextButtonDisabled(value !== 0), [value, setIsNextButtonDisabled]);

  useEffect(() => {
    if (!finished || !value) return;
    (onConfirm ?? goToNextStep)();
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [finished]);

  const onWeight = (reading: number) => {
    if (reading === latest.current) return;
    latest.current = reading;
    form.setValue(fieldName as never, reading as never);
    setPanel((current) => current + 1);
  };

  const name = T(`entity:${lowerFirst(entity)}`);
  return (
    <WeighingPanel
      key={panel}
      entity={entity}
      scalePrecision={registerPrecision}
      needToRemove
      placeOnScaleTitle={T('scale:placeOnScaleTitle', { entity: name })}
      placeOnScaleSubtitle={T('scale:placeOnScaleInstruction', { entity: name })}
      onWeight={onWeight}
      onTare={() => {
        latest.current = undefined;
        form.setValue(fieldName as never, undefined as never);
      }}
      onWeightFinish={() => setFinished(true)}
    />
  );
}
