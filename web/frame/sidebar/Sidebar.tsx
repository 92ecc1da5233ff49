import { loadedName, T, useSessionContext } from '@web/foundation';
import { Icon, Text } from '@web/foundation/ui/typography';
import { useCallback, useEffect, useMemo, useRef, useState } from 'react';
import { LuMenu, LuX } from 'react-icons/lu';
import { useLocation, useNavigate } from 'react-router';
import { Box, Flex, Stack, styled } from 'styled-system/jsx';
import { LabeledDivider } from '../dialogs/LabeledDivider';
import { SidebarUserCard } from '../header/SidebarUserCard';
import { useAppVersion } from '../header/useAppVersion';
import { NotificationBell } from '../notifications/NotificationBell';
import { menuEntries } from './menuEntries';
import { SidebarEntry } from './SidebarEntry';

// On a short screen the panel scrolls as a whole and its pieces tighten, so the menu keeps room.
const tight = {
  panel: { _shortScreen: { overflowY: 'auto', overscrollBehavior: 'contain' } },
  topRow: { _shortScreen: { h: '10', p: '4', pt: '4' } },
  icon: { _shortScreen: { boxSize: '40px' } },
  menu: { _shortScreen: { flex: '1 0 auto', overflowY: 'visible', p: '2', pb: '4', gap: '2' } },
};

function PanelButton({
  onPress,
  label,
  icon: Picture,
  inPanel,
}: {
  onPress: () => void;
  label: string;
  icon: typeof LuMenu;
  inPanel?: boolean;
}) {
  return (
    <styled.button type="button" aria-label={label} display="flex" cursor="pointer" onClick={onPress}>
      <Icon boxSize="60px" css={inPanel ? tight.icon : undefined}>
        <Picture />
      </Icon>
    </styled.button>
  );
}

/** Tells the menu of each screen change; alone, so a screen change draws nothing else of the menu. */
function ScreenChange({ onChange }: { onChange: () => void }) {
  const { pathname } = useLocation();
  const lastPath = useRef(pathname);
  useEffect(() => {
    if (lastPath.current === pathname) return;
    lastPath.current = pathname;
    onChange();
  }, [pathname, onChange]);
  return null;
}

export function Sidebar() {
  const { logout } = useSessionContext();
  const navigate = useNavigate();
  const version = useAppVersion();
  const [open, setOpen] = useState(false);
  const [notificationsFromSidebar, setNotificationsFromSidebar] = useState(false);
  const panelRef = useRef<HTMLDivElement>(null);
  const toggleRef = useRef<HTMLDivElement>(null);
  const fromSidebar = useRef(notificationsFromSidebar);
  fromSidebar.current = notificationsFromSidebar;
  const isOpen = useRef(open);
  isOpen.current = open;

  const toggle = () => setOpen((value) => !value);

  // Presses are watched for as long as the sidebar is mounted, open or not. The press outside that
  // closes the open panel does nothing else: neither it nor its click reaches what lies under the panel.
  useEffect(() => {
    const swallowClick = (event: Event) => {
      event.preventDefault();
      event.stopPropagation();
      document.removeEventListener('click', swallowClick, true);
    };
    const onPress = (event: Event) => {
      // A press that brought no click (a swipe) leaves no swallowing behind for the next one.
      document.removeEventListener('click', swallowClick, true);
      const target = event.target as Node | null;
      if (target && (panelRef.current?.contains(target) || toggleRef.current?.contains(target))) return;
      if (fromSidebar.current) {
        // The notification list opened from the panel lies outside it: its first press keeps the panel.
        setNotificationsFromSidebar(false);
        return;
      }
      if (!isOpen.current) return;
      // No default either: that keeps the mouse events the press would bring from the page too.
      event.preventDefault();
      event.stopPropagation();
      document.addEventListener('click', swallowClick, true);
      setOpen(false);
    };
    document.addEventListener('pointerdown', onPress, true);
    return () => {
      document.removeEventListener('pointerdown', onPress, true);
      document.removeEventListener('click', swallowClick, true);
    };
  }, []);

  const closeOnScreenChange = useCallback(() => {
    if (!fromSidebar.current) setOpen(false);
  }, []);

  const entries = useMemo(
    () =>
      menuEntries({
        goHome: () => {
          setOpen(false);
          navigate('/home');
        },
        logout,
      }),
    [navigate, logout],
  );

  // The same elements from one drawing to the next: a screen change or the panel sliding in draws
  // the menu itself again (it asks the router), not the user's card or every entry.
  const userCard = useMemo(
    () => (
      <Box position="relative" flexShrink={0}>
        <SidebarUserCard />
        <Box position="absolute" top="9" right="8" onClick={() => setNotificationsFromSidebar(true)}>
          <NotificationBell isSidebar />
        </Box>
      </Box>
    ),
    [],
  );
  const menu = useMemo(
    () => (
      <Stack role="menu" flex="1" minH="0" overflowY="auto" p="4" pb="8" gap="6" css={tight.menu}>
        {entries.map((entry, index) =>
          entry === 'divider' ? (
            <LabeledDivider key={`divider-${index}`} color="white" />
          ) : (
            <SidebarEntry key={`${entry.title}-${index}`} {...entry} navigate={navigate} />
          ),
        )}
      </Stack>
    ),
    [entries, navigate],
  );

  return (
    <>
      <ScreenChange onChange={closeOnScreenChange} />
      <Box ref={toggleRef} display="flex">
        <PanelButton onPress={toggle} label="Menu" icon={LuMenu} />
      </Box>
      <Flex
        ref={panelRef}
        data-open={open ? '' : undefined}
        aria-hidden={!open}
        direction="column"
        position="fixed"
        top="0"
        left={open ? '0' : { base: '-75%', xl: '-35%' }}
        h="100svh"
        w={{ base: '58.333%', xl: '33.333%' }}
        color="white"
        bg="primary.500"
        borderRightRadius="2xl"
        zIndex={999}
        boxShadow={open ? '2xl' : 'none'}
        transition="left 0.5s ease, box-shadow 0.5s ease"
        css={tight.panel}
      >
        <Flex
          h="16"
          p="6"
          pt="8"
          justify="space-between"
          align="center"
          boxSizing="content-box"
          flexShrink={0}
          css={tight.topRow}
        >
          <PanelButton onPress={toggle} label="Menu" icon={LuMenu} inPanel />
          <PanelButton onPress={toggle} label="Close" icon={LuX} inPanel />
        </Flex>
        {userCard}
        {menu}
        <Box textAlign="center" fontSize="lg" mt="4" mb="5" flexShrink={0}>
          <Text>{loadedName}</Text>
          <Text>
            {T('version')}: <b>{version}</b>
          </Text>
        </Box>
      </Flex>
    </>
  );
}
