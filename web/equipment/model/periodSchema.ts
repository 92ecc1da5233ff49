import { object, string } from 'yup';

const HOUR = /^([01]\d|2[0-3]):([0-5]\d)$/;
const INVALID_HOUR = 'Hora inválida. Use o formato HH:mm.';

// The hour messages are fixed texts, the same in every language.
export const batchPeriodSchema = object({
  id: string().optional(),
  startDate: string().required(),
  startHour: string().required('Hora inicial é obrigatória').matches(HOUR, INVALID_HOUR),
  endDate: string().required(),
  endHour: string().required('Hora final é obrigatória').matches(HOUR, INVALID_HOUR),
});
