import { useCallback } from 'react';
import { useStepperContext, type MaterialDetails, useSurgeryFlowField } from '@web/controls';
import { withEntityType } from '@web/foundation';
import type { SurgeryRecord } from '../api/types';

export interface SeparationSharedData {
  nonUsedEntities?: MaterialDetails[];
  nonUsedRead?: MaterialDetails[];
  currentEntity?: MaterialDetails;
  kitInspection?: MaterialDetails;
  kitWeight?: number | null;
  entitiesInspected?: string[];
}

export const Steps = { SENSOR: 0, READ: 1, SCAN: 2, INSPECTION: 3, CONFERENCE: 4, FINAL: 5 } as const;

/** The surgery's kits, then its items, each with its kind. */
export function reservedMaterials(surgery?: SurgeryRecord | null): MaterialDetails[] {
  if (!surgery) return [];
  return [...withEntityType('Kit', surgery.kits ?? []), ...withEntityType('Item', surgery.items ?? [])];
}

export function useSeparationShared() {
  const { sharedData, setSharedData } = useStepperContext();
  const shared = (sharedData ?? {}) as SeparationSharedData;
  // Updates build on the stored data, not on a render's copy, so reads in a row all land.
  const update = useCallback(
    (change: (current: SeparationSharedData) => SeparationSharedData) =>
      setSharedData(((current: unknown) => change((current ?? {}) as SeparationSharedData)) as unknown),
    [setSharedData],
  );
  return { shared, update };
}

export function useSeparationState() {
  const { state, read, write } = useSurgeryFlowField();
  const { goToNextStep, goToPrevStep } = useStepperContext();
  const usedEntities = state.usedEntities ?? [];
  return {
    finishedSurgery: state,
    usedEntities,
    usedEntitiesLength: usedEntities.length,
    read,
    write,
    goToNextStep,
    goToPrevStep,
  };
}
