import { T } from '@web/foundation';
import { object, string } from 'yup';

export const OBSERVATION_MAX_LENGTH = 30;

export const manualLabelSchema = object({
  entityName: string().required(T('qrcode:manualLabel:materialRequired')),
  observation: string().nullable().max(OBSERVATION_MAX_LENGTH, T('qrcode:manualLabel:maxLength')),
});

export interface ManualLabelValues {
  entityName: string;
  observation: string;
}
