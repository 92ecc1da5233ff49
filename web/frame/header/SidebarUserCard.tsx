import { Box, Flex, Text } from '@chakra-ui/react';
import { useSessionContext } from '@web/foundation';
import { ClockLine, LocationLine, ReadingGroup } from './ReadingLines';
import { useClockAndThermometer } from './useClockAndThermometer';
import { UserAvatar } from './UserAvatar';

export function SidebarUserCard() {
  const { authUser } = useSessionContext();
  if (!authUser) return null;
  return <UserCard />;
}

function UserCard() {
  const { authUser, currentLocation } = useSessionContext();
  const { currentTime, thermometer } = useClockAndThermometer();
  const user = authUser?.user;
  return (
    <Box m="5" p="5" bg="primary.600" borderRadius="2xl">
      <Flex gap="5">
        <UserAvatar
          name={user?.name}
          photo={user?.photo}
          boxSize="6.3125rem"
          initialsSize="2.75rem"
          photoHeight="6.5rem"
        />
        <Flex direction="column" flex="1" gap="2" align="flex-start">
          <Text fontSize="4xl" fontWeight="bold" lineHeight="normal" textTransform="capitalize">
            {user?.name}
          </Text>
          <LocationLine location={currentLocation} fontSize="xl" />
          <ClockLine currentTime={currentTime} fontSize="xl" />
          <ReadingGroup thermometer={thermometer} fontSize="xl" />
        </Flex>
      </Flex>
    </Box>
  );
}
