import { Flex, HStack, Text } from '@chakra-ui/react';
import { T, useSessionContext } from '@web/foundation';
import { NotificationBell } from '../notifications/NotificationBell';
import { ClockLine, LocationLine, ReadingGroup } from './ReadingLines';
import { useClockAndThermometer } from './useClockAndThermometer';
import { UserAvatar } from './UserAvatar';

export function AppHeader() {
  const { authUser } = useSessionContext();
  if (!authUser) return null;
  return <SignedInHeader />;
}

function SignedInHeader() {
  const { authUser, currentLocation } = useSessionContext();
  const { currentTime, thermometer } = useClockAndThermometer();
  const user = authUser?.user;
  return (
    <Flex align="center" justify="space-between" gap="5" minW="0">
      {/* The lines wrap rather than push the avatar off a narrow screen. */}
      <Flex direction="column" flex="1" minW="0" gap="2" align="flex-end" textAlign="right">
        <HStack gap="2" fontSize="3xl">
          <NotificationBell />
          <Text textTransform="capitalize" lineHeight="shorter">
            {T('hello')}, <b>{user?.name}</b>
          </Text>
        </HStack>
        <LocationLine location={currentLocation} fontSize="md" />
        <HStack gap="4" rowGap="1" wrap="wrap" justify="flex-end">
          <ClockLine currentTime={currentTime} fontSize="md" noWrap />
          <ReadingGroup thermometer={thermometer} fontSize="md" />
        </HStack>
      </Flex>
      <UserAvatar name={user?.name} photo={user?.photo} boxSize="5rem" initialsSize="3xl" />
    </Flex>
  );
}
