import { ReadFailed } from '@web/controls';
import { BackBar } from '@web/frame';
import { Flex, Grid } from 'styled-system/jsx';
import { DashboardCard } from './DashboardCard';
import { InspectionChart } from './InspectionChart';
import { useDashboard } from './useDashboard';

// In the window (narrow and short) the title keeps no margin of its own, so the chart starts in the
// first view.
const tightBar = { '@media screen and (max-width: 1023px) and (max-height: 720px)': { mb: '0' } };

export function DashboardPage() {
  const { cards, chart, data, isError, refetch } = useDashboard();
  // A failed read draws no chart of zeros: it says it failed.
  const failed = isError && data === undefined;
  return (
    <Flex direction="column" gap="8" w="full" px="6" css={{ _shortScreen: { gap: '4' } }} data-dashboard>
      <BackBar title="Dashboard" css={tightBar} />
      {/* A short screen puts the cards in two rows, so the chart starts in the first view. */}
      <Grid columns={2} gap="6" css={{ _shortScreen: { gap: '3', gridTemplateColumns: 'repeat(3, minmax(0, 1fr))' } }}>
        {cards.map((card) => (
          <DashboardCard key={card.id} card={card} />
        ))}
      </Grid>
      {failed ? (
        <ReadFailed onRetry={() => void refetch()} />
      ) : (
        <InspectionChart rows={chart.rows} series={chart.series} />
      )}
    </Flex>
  );
}
