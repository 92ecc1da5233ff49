import { DateFormat, formatDate, T } from '@web/foundation';
import { IconButton, Popover, Portal, Separator, Text } from '@web/foundation/ui';
import { Fragment, useEffect, useState, useSyncExternalStore, type CSSProperties } from 'react';
import { LuBell } from 'react-icons/lu';
import { Box, Flex, Stack } from 'styled-system/jsx';
import { colorVariable } from '../pieces/colorVariable';
import { NotificationMessage } from './NotificationMessage';
import { NotificationToast } from './NotificationToast';
import { notificationTitleColor } from './notificationText';
import { useNotifications } from './useNotifications';

// How many lists are open, over both bells: the banner stands above every layer, so while a list
// dims the page it would leave the top of the page, the header row, undimmed.
let openLists = 0;
const listWatchers = new Set<() => void>();
function countOpenList(delta: number) {
  openLists += delta;
  listWatchers.forEach((watcher) => watcher());
}
function watchOpenLists(watcher: () => void) {
  listWatchers.add(watcher);
  return () => void listWatchers.delete(watcher);
}
function useAnyListOpen(): boolean {
  return useSyncExternalStore(
    watchOpenLists,
    () => openLists > 0,
    () => false,
  );
}

export interface NotificationBellProps {
  isSidebar?: boolean;
}

export function NotificationBell({ isSidebar = false }: NotificationBellProps) {
  const {
    notifications,
    unreadCount,
    markAllAsRead,
    showNewNotificationAlert,
    newNotification,
    resetNewNotificationAlert,
    showStackEffect,
  } = useNotifications();
  const [open, setOpen] = useState(false);
  const anyListOpen = useAnyListOpen();
  useEffect(() => {
    if (!open) return;
    countOpenList(1);
    return () => countOpenList(-1);
  }, [open]);

  return (
    <>
      <Popover.Root
        open={open}
        lazyMount
        unmountOnExit
        onOpenChange={({ open: next }) => {
          setOpen(next);
          if (next) markAllAsRead();
        }}
      >
        <Popover.Trigger asChild>
          <IconButton
            aria-label={T('common:notifications')}
            variant="ghost"
            size="2xl"
            // A finger's target, however small the bell is drawn.
            w="11"
            minW="11"
            h="11"
            px="0"
            py={isSidebar ? '7' : '0'}
            position="relative"
            color={isSidebar ? 'white' : 'black'}
            _hover={{ bg: 'transparent' }}
          >
            <LuBell />
            {unreadCount > 0 && (
              <Box
                data-unread-dot=""
                position="absolute"
                top="1"
                right="1"
                boxSize="14px"
                borderRadius="full"
                bg="red.500"
                borderWidth="2px"
                borderColor="white"
              />
            )}
          </IconButton>
        </Popover.Trigger>
        <Portal>
          {open && <Box position="fixed" inset="0" bg="blackAlpha.600" zIndex={1000} data-notifications-dim />}
          <Popover.Positioner zIndex={1001}>
            <Popover.Content
              // At least 900 px where the screen allows it; never wider than 90 % of it.
              minW="min(900px, 90vw)"
              maxW="90vw"
              maxH="30vh"
              overflowY="auto"
              p="8"
              borderRadius="2xl"
              color="black"
              fontSize="md"
              textTransform="none"
              fontWeight="normal"
            >
              {notifications.length === 0 ? (
                <Text textAlign="center" color="gray.400" fontSize="2xl" fontWeight="bold">
                  {T('common:noUnreadNotifications')}
                </Text>
              ) : (
                <Stack gap="5">
                  {notifications.map((notification, index) => (
                    <Fragment key={String(notification.id)}>
                      <Stack gap="2" data-notification={String(notification.id)}>
                        <Flex justify="space-between" align="center" wrap="wrap" gap="2">
                          <Text
                            color="black"
                            fontSize="md"
                            fontWeight="semibold"
                            px="4"
                            py="1"
                            borderRadius="full"
                            bg="var(--title-bg)"
                            style={
                              { '--title-bg': colorVariable(notificationTitleColor(notification)) } as CSSProperties
                            }
                          >
                            {notification.title}
                          </Text>
                          <Text color="gray.500" fontSize="md">
                            {formatDate(notification.createdAt, DateFormat.DATE_TIME)}
                          </Text>
                        </Flex>
                        <NotificationMessage notification={notification} defaultChipColor="blue" />
                      </Stack>
                      {index < notifications.length - 1 && <Separator borderColor="gray.400" />}
                    </Fragment>
                  ))}
                </Stack>
              )}
            </Popover.Content>
          </Popover.Positioner>
        </Portal>
      </Popover.Root>
      {/* The header's bell announces arrivals; the sidebar's would only double it. */}
      {!isSidebar && showNewNotificationAlert && newNotification && !anyListOpen && (
        <NotificationToast
          notification={newNotification}
          onClose={resetNewNotificationAlert}
          stacked={showStackEffect}
        />
      )}
    </>
  );
}
