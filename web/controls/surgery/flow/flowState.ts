// The record the material flows keep under the form key "surgery", and what their list steps derive from it.
import { useCallback } from 'react';
import { useParams } from 'react-router';
import { array, number, object } from 'yup';
import { useFormContext } from '../../form/FormContext';
import type { MaterialDetails } from '../api/stockOutputDetails';

export interface SurgeryFlowState {
  id?: number;
  entityCount?: number;
  entities?: MaterialDetails[];
  usedEntities?: MaterialDetails[];
}

export const SURGERY_FIELD = 'surgery';

const materials = () => array().of(object()).optional();

/** Every key optional: the schema never blocks a submission. */
export const surgeryFlowSchema = object({
  surgery: object({
    id: number().optional(),
    entityCount: number().optional(),
    entities: materials(),
    usedEntities: materials(),
    nonUsedEntities: materials(),
  }).optional(),
});

/** Reserved and read materials are matched by kind and id; repeated reads by barcode. */
export const entityKey = (material: { entity?: string | null; id: number }) => `${material.entity}-${material.id}`;

export const isKitMaterial = (material: { entity?: string | null }) => material.entity?.toLowerCase() === 'kit';

export function useSurgeryFlowField() {
  const { form } = useFormContext<{ surgery?: SurgeryFlowState }>();
  const state = (form.watch(SURGERY_FIELD) ?? {}) as SurgeryFlowState;
  const { getValues, setValue } = form;
  // Reads always take the stored value, never a render's copy: two reads in a row must both land.
  const read = useCallback(() => (getValues(SURGERY_FIELD) ?? {}) as SurgeryFlowState, [getValues]);
  const write = useCallback(
    (next: SurgeryFlowState) => setValue(SURGERY_FIELD, next, { shouldValidate: true }),
    [setValue],
  );
  return { state, read, write, form };
}

/** The route's surgery id and reserved count, as numbers; undefined when missing. */
export function useFlowParams() {
  const { id, entityCount } = useParams();
  const surgeryId = id !== undefined && id !== '' ? Number(id) : undefined;
  const count = entityCount !== undefined && entityCount !== '' ? Number(entityCount) : undefined;
  const valid = surgeryId !== undefined && !Number.isNaN(surgeryId) && count !== undefined && !Number.isNaN(count);
  return { surgeryId, entityCount: count, valid };
}
