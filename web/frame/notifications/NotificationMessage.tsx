import { Badge, Text } from '@web/foundation/ui';
import { Flex } from 'styled-system/jsx';
import { messageTypeColors, type MessageType } from './messageType';
import { notificationText, splitLastBadge } from './notificationText';
import type { Notification } from './types';

export interface NotificationMessageProps {
  notification: Notification;
  /** Chip colour when the change carries no status variant. */
  defaultChipColor: string;
}

// Server templates are drawn as plain text nodes: nothing in them is read as markup.
export function NotificationMessage({ notification, defaultChipColor }: NotificationMessageProps) {
  return (
    notificationText(notification, (template, values, variant) => {
      const { parts, lastBadge } = splitLastBadge(template, values);
      const firstBadge = parts.findIndex((part) => part.type === 'badge');
      const chipColor = (variant && messageTypeColors[variant as MessageType]) || defaultChipColor;
      return (
        // A long name without a break is broken where it must: nothing runs past the panel's edge.
        <Flex align="center" gap="2" px="1" flexWrap="wrap" minW="0" overflowWrap="anywhere">
          {parts.map((part, index) =>
            index === firstBadge ? (
              <Text as="span" key={index} fontWeight="bold" minW="0">
                {part.value}
              </Text>
            ) : (
              <Text as="span" key={index} minW="0">
                {part.value}
              </Text>
            ),
          )}
          {lastBadge !== undefined && (
            <Badge
              fontSize="md"
              borderWidth="1px"
              borderColor="currentColor"
              whiteSpace="normal"
              maxW="full"
              h="auto"
              borderRadius="xl"
              size="lg"
              variant="surface"
              colorPalette={chipColor}
            >
              {lastBadge}
            </Badge>
          )}
        </Flex>
      );
    }) ?? null
  );
}
