import { T, usePainted } from '@web/foundation';
import { Button } from '@web/foundation/ui/button';
import { Text } from '@web/foundation/ui/typography';
import { useEffect, useRef, useState, type RefObject } from 'react';
import { Bar, BarChart, CartesianGrid, Tooltip, XAxis, YAxis } from 'recharts';
import { css } from 'styled-system/css';
import { Box, Flex } from 'styled-system/jsx';
import type { ChartRow, ChartSeries } from './DashboardFormatter';

export interface InspectionChartProps {
  rows: ChartRow[];
  series: ChartSeries[];
}

// The legend's squares are the theme's green.600 and red.600.
const legendSquares: Record<ChartSeries['key'], string> = {
  success: css({ bg: 'green.600' }),
  failure: css({ bg: 'red.600' }),
};

function MonthTooltip({ row, series }: { row?: ChartRow; series: ChartSeries[] }) {
  if (!row) return null;
  return (
    <Box bg="white" borderWidth="1px" borderColor="gray.200" rounded="md" p="3" data-chart-tooltip>
      <Text fontWeight="bold">{row.monthWithYear}</Text>
      {series.map((entry) => (
        <Text key={entry.key} style={{ color: entry.color }} data-tooltip-series={entry.key}>
          {`${entry.label}: ${row[entry.key]}`}
        </Text>
      ))}
    </Box>
  );
}

// In the window (narrow and short) the panel's title and legend share one row, so the chart
// starts in the first view under the cards.
const windowScreen = '@media screen and (max-width: 1023px) and (max-height: 720px)';
const compact = {
  panel: { [windowScreen]: { p: '4' } },
  header: { [windowScreen]: { mb: '1', gap: '2' } },
  title: { [windowScreen]: { fontSize: 'lg' } },
  legend: { [windowScreen]: { p: '2', h: '11', fontSize: 'sm', letterSpacing: 'normal' } },
};

const CHART_WIDTH = 990;

/** The chart's width: its own 990 px, or the panel's width where the screen is narrower. */
function useChartWidth(area: RefObject<HTMLDivElement | null>): number {
  const [width, setWidth] = useState(CHART_WIDTH);
  useEffect(() => {
    const element = area.current;
    if (!element) return;
    const measure = () => {
      const room = element.clientWidth;
      // Nothing measured (the element is not laid out): keep the chart's own width.
      if (room > 0) setWidth(Math.min(CHART_WIDTH, room));
    };
    measure();
    const observer = new ResizeObserver(measure);
    observer.observe(element);
    return () => observer.disconnect();
  }, [area]);
  return width;
}

// The bars are the dearest part of the dashboard to draw (the chart library lays itself out in
// several passes): the cards and the panel show first, and take presses, while the bars follow.

export function InspectionChart({ rows, series }: InspectionChartProps) {
  const [hidden, setHidden] = useState<Set<string>>(new Set());
  const [selected, setSelected] = useState<number>();
  const wrapper = useRef<HTMLDivElement>(null);
  const width = useChartWidth(wrapper);
  const painted = usePainted();

  // A press anywhere outside the chart closes the month's tooltip.
  useEffect(() => {
    const closeOutside = (event: MouseEvent) => {
      if (wrapper.current && !wrapper.current.contains(event.target as Node)) setSelected(undefined);
    };
    document.addEventListener('mousedown', closeOutside);
    return () => document.removeEventListener('mousedown', closeOutside);
  }, []);

  const toggle = (key: string) =>
    setHidden((current) => {
      const next = new Set(current);
      if (next.has(key)) next.delete(key);
      else next.add(key);
      return next;
    });

  return (
    <Box bg="gray.100" rounded="xl" p="6" w="full" css={compact.panel} data-inspection-chart>
      <Flex justify="space-between" align="center" mb="4" wrap="wrap" gap="4" css={compact.header}>
        <Text fontSize="2xl" fontWeight="bold" css={compact.title}>
          {T('dashboard:inspectionsOverview')}
        </Text>
        <Flex gap="4">
          {series.map((entry) => (
            <Button
              key={entry.key}
              variant="plain"
              gap="2"
              css={compact.legend}
              opacity={hidden.has(entry.key) ? 0.4 : 1}
              onClick={() => toggle(entry.key)}
              aria-pressed={!hidden.has(entry.key)}
              data-legend={entry.key}
            >
              <Box boxSize="4" className={legendSquares[entry.key]} />
              {entry.label}
            </Button>
          ))}
        </Flex>
      </Flex>
      {/* As high as the chart from the first frame, so nothing moves when the bars come. */}
      <Box ref={wrapper} h="400px" maxH="400px" w="full" data-chart-area>
        {painted && (
          <BarChart
            width={width}
            height={400}
            data={rows}
            onClick={(state) => {
              const index = state?.activeTooltipIndex;
              if (index !== undefined && index !== null && rows[Number(index)]) setSelected(Number(index));
            }}
          >
            <CartesianGrid vertical={false} />
            <XAxis dataKey="monthWithYear" />
            <YAxis axisLine tickLine={false} allowDecimals={false} />
            <Tooltip
              trigger="click"
              active={selected !== undefined}
              cursor={{ fill: '#f0f0f0' }}
              isAnimationActive={false}
              content={() => <MonthTooltip row={selected === undefined ? undefined : rows[selected]} series={series} />}
            />
            {series.map((entry) => (
              <Bar
                key={entry.key}
                dataKey={entry.key}
                name={entry.label}
                fill={entry.color}
                radius={[5, 5, 0, 0]}
                hide={hidden.has(entry.key)}
              />
            ))}
          </BarChart>
        )}
      </Box>
    </Box>
  );
}
