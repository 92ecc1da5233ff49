import { useSessionContext } from '@web/foundation';
import { Text } from '@web/foundation/ui/typography';
import { Box, Flex } from 'styled-system/jsx';
import { ClockLine, LocationLine, ReadingGroup } from './ReadingLines';
import { useClockAndThermometer } from './useClockAndThermometer';
import { UserAvatar } from './UserAvatar';

const tight = {
  card: { _shortScreen: { m: '3', p: '4' } },
  avatar: { _shortScreen: { boxSize: '4rem', '& [data-part=fallback]': { fontSize: '2xl' } } },
  name: { _shortScreen: { fontSize: '2xl' } },
};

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
    <Box m="5" p="5" bg="primary.600" borderRadius="2xl" css={tight.card}>
      <Flex gap="5">
        <UserAvatar
          name={user?.name}
          photo={user?.photo}
          boxSize="6.3125rem"
          initialsSize="2.75rem"
          photoHeight="6.5rem"
          css={tight.avatar}
        />
        {/* The end is kept clear for the bell the panel sets into the card's corner. */}
        <Flex direction="column" flex="1" minW="0" pe="11" gap="2" align="flex-start" overflowWrap="anywhere">
          <Text fontSize="4xl" fontWeight="bold" lineHeight="normal" textTransform="capitalize" css={tight.name}>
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
