import { Flex, SimpleGrid } from '@chakra-ui/react';
import { BackBar } from '@web/frame';
import { DashboardCard } from './DashboardCard';
import { InspectionChart } from './InspectionChart';
import { useDashboard } from './useDashboard';

export function DashboardPage() {
  const { cards, chart } = useDashboard();
  return (
    <Flex direction="column" gap="8" w="full" data-dashboard>
      <BackBar title="Dashboard" />
      <SimpleGrid columns={2} gap="6">
        {cards.map((card) => (
          <DashboardCard key={card.id} card={card} />
        ))}
      </SimpleGrid>
      <InspectionChart rows={chart.rows} series={chart.series} />
    </Flex>
  );
}
