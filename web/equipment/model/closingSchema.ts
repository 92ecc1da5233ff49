import { labeledSchema, optionSchema } from '@web/controls';
import { array, string } from 'yup';

export const REASON_MAX_LENGTH = 400;

export const batchClosingSchema = labeledSchema({
  testType: optionSchema.required(),
  testResult: optionSchema.required(),
  reason: string().required().max(REASON_MAX_LENGTH),
  photos: array(string().required()).max(3).optional(),
});
