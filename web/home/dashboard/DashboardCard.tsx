import { Box, Flex, Text } from '@chakra-ui/react';
import { shortScreen, T } from '@web/foundation';
import { useNavigate } from 'react-router';
import type { DashboardCardDescription } from './DashboardFormatter';

export function DashboardCard({ card }: { card: DashboardCardDescription }) {
  const navigate = useNavigate();
  const Icon = card.icon;
  const { url } = card;
  return (
    <Box
      bg={card.cardColor}
      borderWidth="1px"
      borderColor="gray.100"
      rounded="xl"
      p="6"
      css={{ [shortScreen]: { p: '4' } }}
      cursor={url ? 'pointer' : undefined}
      onClick={url ? () => void navigate(url) : undefined}
      data-dashboard-card={card.name}
    >
      <Flex justify="space-between" align="center" gap="4">
        <Text fontSize="xl" fontWeight="bold">
          {T(card.title)}
        </Text>
        <Flex bg={card.squareColor} color={card.iconColor} rounded="lg" p="3" fontSize="2xl">
          <Icon strokeWidth={1.25} />
        </Flex>
      </Flex>
      <Text fontSize="xl" fontWeight="bold" data-dashboard-figure>
        {card.quantity}
        {card.total ? <Text as="span" fontWeight="normal">{`/${card.total}`}</Text> : null}
        {card.time}
      </Text>
      <Text fontSize="lg">{T(card.description)}</Text>
    </Box>
  );
}
