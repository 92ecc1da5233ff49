import { T, themeColors } from '@web/foundation';
import { useMemo } from 'react';
import { useDashboardQuery, type DashboardDocument } from '../api/dashboard';
import type { QueryOptionsOf } from '@web/foundation';
import { DashboardFormatter, type ChartSeries } from './DashboardFormatter';

// The chart draws plain colours: the theme's green.500 and red.600.
export const seriesColors = { success: themeColors.green[500], failure: themeColors.red[600] } as const;

export function useDashboard(options?: QueryOptionsOf<typeof DashboardDocument>) {
  const query = useDashboardQuery(options);
  const { data } = query;
  const cards = useMemo(
    () =>
      data
        ? DashboardFormatter.createDashboardCards(
            DashboardFormatter.formatDashboardCardsData(data, { averageTimeInAutoclave: 90 }),
          )
        : [],
    [data],
  );
  const chart = useMemo(() => {
    const series: ChartSeries[] = [
      { key: 'success', label: T('dashboard:inspectionsWithSuccess'), color: seriesColors.success },
      { key: 'failure', label: T('dashboard:inspectionsWithDivergence'), color: seriesColors.failure },
    ];
    return { rows: DashboardFormatter.chartRows(data), series };
  }, [data]);
  return { ...query, cards, chart, data };
}
