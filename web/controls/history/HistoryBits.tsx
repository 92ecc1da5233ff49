import { Avatar, Badge, Flex, Text } from '@chakra-ui/react';
import { colorFromText } from '@web/frame';
import { imageUrl } from '@web/foundation';
import { LuArchive } from 'react-icons/lu';
import { EntityHistoryDescriber } from './EntityHistoryDescriber';
import type { EntityHistory } from './types';

/** The history type's badge: its own palette, or red for a failed event unless `ownColor`. */
export function HistoryTypeBadge({ history, ownColor }: { history: EntityHistory; ownColor?: boolean }) {
  const palette = ownColor || history.isSuccess ? history.historyType?.color || 'gray' : 'red';
  return (
    <Badge
      colorPalette={palette}
      borderWidth="1px"
      borderColor={`${palette}.500`}
      size="lg"
      gap="2"
      data-history-badge={palette}
    >
      <LuArchive />
      {history.historyType?.name}
    </Badge>
  );
}

export function HistoryUser({ user }: { user?: EntityHistory['createdByUser'] }) {
  const name = user?.name ?? '';
  return (
    <Flex align="center" gap="3">
      <Avatar.Root size="sm" colorPalette={colorFromText(name)}>
        <Avatar.Fallback name={name} />
        {user?.photo && <Avatar.Image src={imageUrl(user.photo)} />}
      </Avatar.Root>
      <Text lineClamp={1}>{name}</Text>
    </Flex>
  );
}

/** The description as text, the value filled in from the event's data in bold. */
export function HistoryDescriptionText({
  history,
  suffix = '',
  lines,
}: {
  history: EntityHistory;
  suffix?: string;
  lines?: number;
}) {
  const { before, bold, after } = EntityHistoryDescriber.getDescriptionParts(history);
  return (
    <Text lineClamp={lines} data-history-description>
      {before}
      {bold && <b>{bold}</b>}
      {after}
      {suffix}
    </Text>
  );
}
