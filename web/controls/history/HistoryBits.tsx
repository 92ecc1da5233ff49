import { Avatar, Badge, Flex, Text } from '@web/foundation/ui';
import type { CSSProperties } from 'react';
import { colorFromText } from '@web/frame';
import { imageUrl } from '@web/foundation';
import { LuArchive } from 'react-icons/lu';
import { EntityHistoryDescriber } from './EntityHistoryDescriber';
import type { EntityHistory } from './types';

// A palette known only at run time (the server's, or the one a name falls on) reaches the recipe's
// colours through the variables a named palette sets.
const paletteSteps = ['subtle', 'muted', 'fg', 'solid', 'contrast', 'border', 'emphasized', '500'];
function paletteStyle(palette?: string): CSSProperties | undefined {
  if (!palette) return undefined;
  return Object.fromEntries(
    paletteSteps.map((step) => [`--colors-color-palette-${step}`, `var(--colors-${palette}-${step})`]),
  ) as CSSProperties;
}

/** The history type's badge: its own palette, or red for a failed event unless `ownColor`. */
export function HistoryTypeBadge({ history, ownColor }: { history: EntityHistory; ownColor?: boolean }) {
  const palette = ownColor || history.isSuccess ? history.historyType?.color || 'gray' : 'red';
  return (
    <Badge
      style={paletteStyle(palette)}
      borderWidth="1px"
      borderColor="colorPalette.500"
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
      <Avatar.Root size="sm" style={paletteStyle(colorFromText(name))}>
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
