import { combineDateTime, T } from '@web/foundation';
import { object, string } from 'yup';

const HOUR = /^([01]\d|2[0-3]):([0-5]\d)$/;
const INVALID_HOUR = 'Hora inválida. Use o formato HH:mm.';

/** The rule's name on the end hour's error, so the dialog knows the refusal from a missing value. */
export const END_LATER_THAN_NOW = 'endLaterThanNow';

// The period is the one the cycle ran: it cannot end after the moment it is recorded.
const endsByNow = (endHour: string | undefined, endDate: unknown) => {
  if (typeof endDate !== 'string' || !endDate || !endHour || !HOUR.test(endHour)) return true;
  try {
    return combineDateTime(endDate, endHour).getTime() <= Date.now();
  } catch {
    return true;
  }
};

// The hour messages are fixed texts, the same in every language.
export const batchPeriodSchema = object({
  id: string().optional(),
  startDate: string().required(),
  startHour: string().required('Hora inicial é obrigatória').matches(HOUR, INVALID_HOUR),
  endDate: string().required(),
  endHour: string()
    .required('Hora final é obrigatória')
    .matches(HOUR, INVALID_HOUR)
    .test(
      END_LATER_THAN_NOW,
      () => T('equipment:period:endLaterThanNow'),
      (endHour, context) => endsByNow(endHour, (context.parent as { endDate?: unknown }).endDate),
    ),
});
