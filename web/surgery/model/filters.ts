// The day filter of the surgery lists and the usage filter of a surgery's material.
import { KitStatusCode } from '@web/foundation';
import type { SurgeryStatusHistoryEntry } from '../api/types';

export { SurgeryDayFilter, surgeriesByDate } from '@web/controls/surgery/dayFilter';

export const MaterialUsageFilter = { ALL: 'ALL', USED: 'USED', UNUSED: 'UNUSED' } as const;
export type MaterialUsageFilter = (typeof MaterialUsageFilter)[keyof typeof MaterialUsageFilter];

export const materialUsageOptions = [
  { value: MaterialUsageFilter.ALL, labelKey: 'common:all' },
  { value: MaterialUsageFilter.USED, labelKey: 'common:materialUsed' },
  { value: MaterialUsageFilter.UNUSED, labelKey: 'common:materialNonUsed' },
];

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
