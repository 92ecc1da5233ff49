import { ReadFailed } from '@web/controls';
import { menuPaths, SelectViewCard } from '@web/frame';
import { preloadScreens, ScreensAhead, T, useSessionContext } from '@web/foundation';
import { Button } from '@web/foundation/ui/button';
import { Heading } from '@web/foundation/ui/typography';
import { useQueryClient } from '@tanstack/react-query';
import { useEffect, useMemo } from 'react';
import { useNavigate } from 'react-router';
import { Flex, Grid, styled } from 'styled-system/jsx';
import { prefetchDashboard } from '../api/dashboard';
import type { HomeScreenDescription } from '../screens/homeScreens';
import { withOnwardPaths } from '../screens/onwardPaths';
import { HomeCounterTile } from './HomeCounterTile';
import { useHomeCounters } from './useHomeCounters';

export function HomeScreen({ description }: { description: HomeScreenDescription }) {
  const { counters, failed, retry } = useHomeCounters();
  const navigate = useNavigate();
  const queryClient = useQueryClient();
  const tablet = description.screen === 'TabletHome';
  // Once the home has drawn, the screens it leads to (and those its menus lead to) are made ready
  // while the operator reads it, those one tap away first: the cards' and the dashboard the counters
  // lead to, whose answer is asked for before all.
  const paths = useMemo(() => {
    const cards = description.cards.filter((entry) => !entry.hidden).map((entry) => entry.url);
    if (!description.counters) return withOnwardPaths(cards);
    return [() => void prefetchDashboard(queryClient), ...withOnwardPaths([...cards, '/dashboard'])];
  }, [description, queryClient]);
  // The side menu's screens have their code loaded too, without being drawn ahead: it leads to many.
  const { currentProfile } = useSessionContext();
  const modules = currentProfile?.modules;
  useEffect(() => preloadScreens(menuPaths(modules).filter((path) => !paths.includes(path))), [modules, paths]);
  return (
    <Flex
      direction="column"
      justify="space-between"
      align="center"
      minH="full"
      flex="1"
      gap="8"
      w="full"
      data-home-screen={description.screen}
    >
      <ScreensAhead paths={paths} />
      <Flex direction="column" align="center" gap="8">
        {description.cards.map((entry) => (
          <SelectViewCard
            key={entry.url}
            icon={entry.icon}
            label={T(entry.label)}
            description={T(entry.description)}
            url={entry.url}
            hidden={entry.hidden}
            checkPermission={entry.checkPermission}
            data-card={entry.url}
          />
        ))}
      </Flex>
      {description.counters && (
        <Flex direction="column" align="center" gap={tablet ? { base: '3', lg: '6' } : '6'} w="full" data-counters>
          {description.vendorLogo && (
            <Button
              variant="plain"
              h="auto"
              onClick={() => void navigate('/home/marbeck-select-view')}
              data-vendor-logo
            >
              <styled.img src="/img/marbeck.svg" alt="Marbeck Logo" width="267px" height="98px" objectFit="cover" />
            </Button>
          )}
          <Heading as="h3" fontSize={tablet ? { base: '2xl', lg: '4xl' } : '4xl'}>
            {T('menu:itemsOnTheWay')}
          </Heading>
          {/* As wide as the cards above: at full width the tiles touched both edges of the window. */}
          <Grid columns={2} gap="6" w="80%">
            {description.counters.map((entry) => (
              <HomeCounterTile key={entry.counter} label={T(entry.label)} number={counters?.[entry.counter]} />
            ))}
          </Grid>
          {failed && <ReadFailed onRetry={retry} />}
        </Flex>
      )}
    </Flex>
  );
}
