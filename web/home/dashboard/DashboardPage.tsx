import { Flex, SimpleGrid } from '@chakra-ui/react';
import { ReadFailed } from '@web/controls';
import { BackBar } from '@web/frame';
import { DashboardCard } from './DashboardCard';
import { InspectionChart } from './InspectionChart';
import { useDashboard } from './useDashboard';

export function DashboardPage() {
  const { cards, chart, data, isError, refetch } = useDashboard();
  // A failed read draws no chart of zeros: it says it failed.
  const failed = isError && data === undefined;
  return (
    <Flex direction="column" gap="8" w="full" data-dashboard>
      <BackBar title="Dashboard" />
      <SimpleGrid columns={2} gap="6">
        {cards.map((card) => (
          <DashboardCard key={card.id} card={card} />
        ))}
      </SimpleGrid>
      {failed ? (
        <ReadFailed onRetry={() => void refetch()} />
      ) : (
        <InspectionChart rows={chart.rows} series={chart.series} />
      )}
    </Flex>
  );
}
