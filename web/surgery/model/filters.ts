// The day filter of the surgery lists and the usage filter of a surgery's material.
import { addDays, isSameDay } from 'date-fns';
import { KitStatusCode } from '@web/foundation';
import type { SurgeryStatusHistoryEntry } from '../api/types';

export const SurgeryDayFilter = { ALL: 'all', TODAY: 'today', NEXT_DAY: 'next day' } as const;
export type SurgeryDayFilter = (typeof SurgeryDayFilter)[keyof typeof SurgeryDayFilter];

export const MaterialUsageFilter = { ALL: 'ALL', USED: 'USED', UNUSED: 'UNUSED' } as const;
export type MaterialUsageFilter = (typeof MaterialUsageFilter)[keyof typeof MaterialUsageFilter];

export const materialUsageOptions = [
  { value: MaterialUsageFilter.ALL, labelKey: 'common:all' },
  { value: MaterialUsageFilter.USED, labelKey: 'common:materialUsed' },
  { value: MaterialUsageFilter.UNUSED, labelKey: 'common:materialNonUsed' },
];

/** Local calendar days: a start at 23:30 is today's, one at 00:10 tomorrow's, on a daylight-saving day too. */
export function surgeriesByDate<S extends { startDate: string }>(
  surgeries: S[] | null | undefined,
  filter: string,
  now: Date = new Date(),
): S[] {
  if (!surgeries) return [];
  const day = filter === SurgeryDayFilter.TODAY ? now : filter === SurgeryDayFilter.NEXT_DAY ? addDays(now, 1) : null;
  if (!day) return surgeries;
  return surgeries.filter((surgery) => isSameDay(new Date(surgery.startDate), day));
}

export function entriesByUsage(
  history: SurgeryStatusHistoryEntry[] | null | undefined,
  filter: string,
): SurgeryStatusHistoryEntry[] {
  if (!history) return [];
  const code =
    filter === MaterialUsageFilter.USED
      ? KitStatusCode.IN_USE
      : filter === MaterialUsageFilter.UNUSED
        ? KitStatusCode.STOCK_RETURN
        : undefined;
  return code ? history.filter((entry) => entry.status?.code === code) : history;
}
