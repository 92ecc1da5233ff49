import { useCallback } from 'react';
import { readCountLabel } from '../../reading/readCount';
import { useStepperContext } from '../../stepper/StepperContext';
import type { MaterialDetails } from '../api/stockOutputDetails';
import { SURGERY_FIELD, useSurgeryFlowField } from './flowState';

/** The state of a list step over the read materials. */
export function useSurgeryReadList() {
  const { state, read, write, form } = useSurgeryFlowField();
  const { goToNextStep, goToPrevStep } = useStepperContext();
  const entities = state.entities ?? [];
  const handleDelete = useCallback(
    (position: number | undefined) => {
      const current = read();
      const list = current.entities ?? [];
      if (position === undefined || position < 0 || position >= list.length) return;
      const next = list.filter((_, index) => index !== position);
      write({ ...current, entities: next });
      if (next.length === 0) goToPrevStep();
    },
    [read, write, goToPrevStep],
  );
  const handleClose = useCallback(() => {
    goToPrevStep();
    form.reset({ [SURGERY_FIELD]: {} });
  }, [form, goToPrevStep]);
  return {
    finishedSurgery: state,
    entitiesLength: entities.length,
    getCountLabel: (list: MaterialDetails[]) => readCountLabel(list),
    handleDelete,
    handleClose,
    goToNextStep,
    goToPrevStep,
  };
}
