import { T } from '@web/foundation';
import { Text } from '@web/foundation/ui/typography';
import { colorVariable } from '@web/frame';
import type { CSSProperties } from 'react';
import { useNavigate } from 'react-router';
import { Box, Flex, styled } from 'styled-system/jsx';
import type { DashboardCardDescription } from './DashboardFormatter';

// In the window (narrow and short) the three columns of cards keep their words small, so the chart
// under them starts in the first view.
const windowScreen = '@media screen and (max-width: 1023px) and (max-height: 720px)';
const compact = {
  card: { _shortScreen: { p: '4' }, [windowScreen]: { p: '3' } },
  title: { [windowScreen]: { fontSize: 'md', lineHeight: 'short' } },
  square: { [windowScreen]: { p: '2', fontSize: 'xl' } },
  text: { [windowScreen]: { fontSize: 'sm' } },
};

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
      css={compact.card}
      cursor={url ? 'pointer' : undefined}
      onClick={url ? () => void navigate(url) : undefined}
      style={colors}
      data-dashboard-card={card.name}
    >
      <Flex justify="space-between" align="center" gap="4">
        <Text fontSize="xl" fontWeight="bold" css={compact.title}>
          {T(card.title)}
        </Text>
        <Flex bg="var(--card-square)" color="var(--card-icon)" rounded="lg" p="3" fontSize="2xl" css={compact.square}>
          <Icon strokeWidth={1.25} />
        </Flex>
      </Flex>
      <Text fontSize="xl" fontWeight="bold" css={compact.title} data-dashboard-figure>
        {card.quantity}
        {card.total ? <styled.span fontWeight="normal">{`/${card.total}`}</styled.span> : null}
        {card.time}
      </Text>
      <Text fontSize="lg" css={compact.text}>
        {T(card.description)}
      </Text>
    </Box>
  );
}
