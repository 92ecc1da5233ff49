// The link flows' steps, form and shared read list.
import { optionSchema } from '@web/controls';
import { array, number, object, string } from 'yup';
import type { BatchMaterial } from '../api/types';

export const LinkStep = { EQUIPMENT_STEP: 0, INPUT_STEP: 1, READ_MORE_QRCODE_STEP: 2, CONFERENCE_STEP: 3 } as const;

export const LinkVariant = { AUTOCLAVE: 'autoclave', TEST_ROUTINE: 'test-routine' } as const;
export type LinkVariant = (typeof LinkVariant)[keyof typeof LinkVariant];

const emptyAsUndefined = (value: unknown, original: unknown) =>
  original === '' || original === null || Number.isNaN(value) ? undefined : value;

// The batch number comes from the server; without it no batch can be created, so the step waits for it.
export const batchLinkSchema = object({
  equipment: optionSchema.required(),
  batch: number().transform(emptyAsUndefined).required(),
  sterilizationType: string().nullable(),
  testRoutine: object({ label: string(), value: number() }).default(undefined).notRequired(),
  kitIds: array(number()),
  itemIds: array(number()),
});

export interface BatchLinkValues {
  equipment?: { label: string; value: number };
  batch?: number | string;
  sterilizationType?: string;
  testRoutine?: { label?: string; value?: number } | null;
}

/** The read materials, and the failed batch they were taken from, so a redo fills the list only once. */
export interface LinkSharedData {
  data: BatchMaterial[];
  takenFromBatch?: number;
}

export const readListOf = (shared: unknown): LinkSharedData => (shared as LinkSharedData | undefined) ?? { data: [] };
