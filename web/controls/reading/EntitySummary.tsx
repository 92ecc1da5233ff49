import type { ReactNode } from 'react';
import { T } from '@web/foundation';
import { MessageType, messageTypeColors } from '@web/frame';
import { Badge, Text } from '@web/foundation/ui';
import { Flex } from 'styled-system/jsx';
import { EntityCard } from '../lists/cards';
import type { MaterialRecord } from '../lists/entities';

export interface EntitySummaryProps {
  data: MaterialRecord;
  description?: ReactNode;
  /** "pending", "completed" or "released". */
  status?: string;
  showItemCount?: boolean;
  variant?: MessageType;
  onClick?: () => void;
}

/** The card of a read material, with its item count or description and its reading status. */
export function EntitySummary({
  data,
  description,
  status,
  showItemCount,
  variant = MessageType.WARNING,
  onClick,
}: EntitySummaryProps) {
  const itemCount = data.kitItems?.length ?? 0;
  const text = showItemCount && itemCount > 0 ? T('plural:itemWithCount', { count: itemCount }) : description;
  return (
    <EntityCard data={data} expandableName onClick={onClick}>
      {(description !== undefined || status !== undefined) && (
        <Flex justify="space-between" align="center" mt="2" gap="2" data-summary-row>
          <Text color="gray.500" lineClamp={1} data-summary-text>
            {text}
          </Text>
          {status !== undefined && (
            <Badge colorPalette={messageTypeColors[variant] ?? 'yellow'} data-summary-status={status}>
              {T(`common:${status}`)}
            </Badge>
          )}
        </Flex>
      )}
    </EntityCard>
  );
}
