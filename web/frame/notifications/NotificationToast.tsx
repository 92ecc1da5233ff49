import type { CSSProperties } from 'react';
import { DateFormat, formatDate } from '@web/foundation';
import { Icon, IconButton, Portal, Text } from '@web/foundation/ui';
import { LuX } from 'react-icons/lu';
import { Box, Flex } from 'styled-system/jsx';
import { token, type Token } from 'styled-system/tokens';
import { NotificationMessage } from './NotificationMessage';
import { notificationTitleColor } from './notificationText';
import type { Notification } from './types';

export interface NotificationToastProps {
  notification: Notification;
  onClose: () => void;
  /** More than one new unread notification arrived together. */
  stacked?: boolean;
}

const toastShape = { borderBottomRadius: '4xl' } as const;

export function NotificationToast({ notification, onClose, stacked }: NotificationToastProps) {
  return (
    // Drawn at the end of the document so that nothing around the bell styles it.
    <Portal>
      <Box position="fixed" top="0" left="0" right="0" zIndex={2000} role="status" aria-live="polite">
        {stacked && (
          <Box
            position="absolute"
            left="0"
            right="0"
            top="4px"
            bottom="-4px"
            bg="gray.200"
            boxShadow="md"
            {...toastShape}
            aria-hidden
          />
        )}
        <Box
          position="relative"
          bg="white"
          color="black"
          fontWeight="bold"
          fontSize="lg"
          textAlign="center"
          boxShadow="0 4px 16px rgba(0,0,0,0.10), 0 1.5px 0 #E2E8F0"
          p="6"
          pt="14"
          pb="10"
          animation="fade-in 0.3s ease-out"
          {...toastShape}
        >
          <Flex justify="center" align="center">
            <Text
              as="span"
              fontSize="xl"
              fontWeight="bold"
              px="4"
              py="1"
              borderRadius="full"
              bg="var(--toast-title-bg)"
              style={
                {
                  '--toast-title-bg': token.var(`colors.${notificationTitleColor(notification)}` as Token),
                } as CSSProperties
              }
            >
              {notification.title}
            </Text>
            <Text as="span" ml="4" color="gray.500" fontSize="xl" fontWeight="normal">
              {formatDate(notification.createdAt, DateFormat.DATE_TIME)}
            </Text>
          </Flex>
          <Flex justify="center">
            <NotificationMessage notification={notification} defaultChipColor="green" />
          </Flex>
          <IconButton
            aria-label="Close"
            position="absolute"
            top="0"
            right="0"
            variant="ghost"
            colorPalette="gray"
            size="2xl"
            minW="56px"
            minH="56px"
            // Both sides named: the icon button's own zero padding would win over a shorthand.
            px="4"
            py="4"
            onClick={onClose}
          >
            <Icon>
              <LuX />
            </Icon>
          </IconButton>
        </Box>
      </Box>
    </Portal>
  );
}
