import { T, useSessionContext } from '@web/foundation';
import { Text } from '@web/foundation/ui/typography';
import { Flex, HStack } from 'styled-system/jsx';
import type { SystemStyleObject } from 'styled-system/types';
import { NotificationBell } from '../notifications/NotificationBell';
import { ClockLine, LocationLine, ReadingGroup } from './ReadingLines';
import { useClockAndThermometer } from './useClockAndThermometer';
import { UserAvatar } from './UserAvatar';

export function AppHeader() {
  const { authUser } = useSessionContext();
  if (!authUser) return null;
  return <SignedInHeader />;
}

// In the narrow window each line keeps to one row, cut with an ellipsis, and the avatar shrinks:
// wrapped, the greeting and the location made the header a third of the window.
const narrowScreen = '@media screen and (max-width: 1023px)';
const compact: Record<'lines' | 'greeting' | 'line' | 'avatar', SystemStyleObject> = {
  lines: { _shortScreen: { gap: '1' } },
  greeting: { [narrowScreen]: { fontSize: 'xl' } },
  line: { [narrowScreen]: { '& > *': { minW: '0' }, '& p': { fontSize: 'sm', minW: '0', truncate: true } } },
  avatar: {
    _shortScreen: { boxSize: '4rem', '& [data-part=fallback]': { fontSize: '2xl' } },
    [narrowScreen]: { boxSize: '3.5rem' },
  },
};

function SignedInHeader() {
  const { authUser, currentLocation } = useSessionContext();
  const { currentTime, thermometer } = useClockAndThermometer();
  const user = authUser?.user;
  return (
    <Flex align="center" justify="space-between" gap="5" minW="0">
      {/* The lines wrap rather than push the avatar off a narrow screen. */}
      <Flex direction="column" flex="1" minW="0" gap="2" align="flex-end" textAlign="right" css={compact.lines}>
        <HStack gap="2" fontSize="3xl" maxW="full" css={compact.greeting}>
          <NotificationBell />
          <Text textTransform="capitalize" lineHeight="shorter" minW="0" css={{ [narrowScreen]: { truncate: true } }}>
            {T('hello')}, <b>{user?.name}</b>
          </Text>
        </HStack>
        <Flex maxW="full" minW="0" css={compact.line}>
          <LocationLine location={currentLocation} fontSize="md" />
        </Flex>
        <HStack gap="4" rowGap="1" flexWrap="wrap" justify="flex-end" css={compact.line}>
          <ClockLine currentTime={currentTime} fontSize="md" noWrap />
          <ReadingGroup thermometer={thermometer} fontSize="md" />
        </HStack>
      </Flex>
      <UserAvatar name={user?.name} photo={user?.photo} boxSize="5rem" initialsSize="3xl" css={compact.avatar} />
    </Flex>
  );
}
