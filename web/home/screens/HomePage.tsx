import { isVestraClient, T, useSessionContext } from '@web/foundation';
import { Heading } from '@web/foundation/ui/typography';
import { KioskNameTag } from '@web/frame';
import { Flex } from 'styled-system/jsx';
import { HomeScreen } from '../components/HomeScreen';
import { homeScreenOf } from './homeScreens';

export function HomePage() {
  const { currentLocation } = useSessionContext();
  if (!currentLocation) return null;
  const screen = homeScreenOf(currentLocation.code, isVestraClient());
  return (
    <Flex direction="column" align="center" gap="8" flex="1" w="full" data-home-page={currentLocation.code ?? ''}>
      <KioskNameTag />
      <Heading as="h1" fontSize="5xl" textAlign="center">
        {T('whatYouWantToDo')}
      </Heading>
      {screen && <HomeScreen description={screen} />}
    </Flex>
  );
}
