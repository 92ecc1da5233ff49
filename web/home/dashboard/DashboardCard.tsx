import { T } from '@web/foundation';
import { Text } from '@web/foundation/ui/typography';
import { colorVariable } from '@web/frame';
import type { CSSProperties } from 'react';
import { useNavigate } from 'react-router';
import { Box, Flex, styled } from 'styled-system/jsx';
import type { DashboardCardDescription } from './DashboardFormatter';

export function DashboardCard({ card }: { card: DashboardCardDescription }) {
  const navigate = useNavigate();
  const Icon = card.icon;
  const { url } = card;
  const colors = {
    '--card-bg': colorVariable(card.cardColor),
    '--card-square': colorVariable(card.squareColor),
    '--card-icon': colorVariable(card.iconColor),
  } as CSSProperties;
  return (
    <Box
      bg="var(--card-bg)"
      borderWidth="1px"
      borderColor="gray.100"
      rounded="xl"
      p="6"
      css={{ _shortScreen: { p: '4' } }}
      cursor={url ? 'pointer' : undefined}
      onClick={url ? () => void navigate(url) : undefined}
      style={colors}
      data-dashboard-card={card.name}
    >
      <Flex justify="space-between" align="center" gap="4">
        <Text fontSize="xl" fontWeight="bold">
          {T(card.title)}
        </Text>
        <Flex bg="var(--card-square)" color="var(--card-icon)" rounded="lg" p="3" fontSize="2xl">
          <Icon strokeWidth={1.25} />
        </Flex>
      </Flex>
      <Text fontSize="xl" fontWeight="bold" data-dashboard-figure>
        {card.quantity}
        {card.total ? <styled.span fontWeight="normal">{`/${card.total}`}</styled.span> : null}
        {card.time}
      </Text>
      <Text fontSize="lg">{T(card.description)}</Text>
    </Box>
  );
}
