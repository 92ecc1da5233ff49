import { T } from '@web/foundation';
import { Icon, Text } from '@web/foundation/ui/typography';
import { HStack } from 'styled-system/jsx';
import { LuCalendarClock, LuDroplet, LuMapPin, LuThermometer } from 'react-icons/lu';
import type { CurrentLocation } from '@web/foundation';
import { readingText, type ThermometerData } from './thermometer';

const iconSize = '15px';

/** The header's lines and the sidebar card's larger ones. */
type LineSize = 'md' | 'xl';

export function locationLine(location?: Pick<CurrentLocation, 'name' | 'department'> | null): string {
  return `${location?.name ?? ''} - ${location?.department?.name ?? ''}`;
}

export function LocationLine({ location, fontSize }: { location?: CurrentLocation | null; fontSize: LineSize }) {
  return (
    <HStack gap="2">
      <Icon boxSize={iconSize}>
        <LuMapPin />
      </Icon>
      <Text fontSize={fontSize}>{locationLine(location)}</Text>
    </HStack>
  );
}

export function ClockLine({
  currentTime,
  fontSize,
  noWrap,
}: {
  currentTime: string;
  fontSize: LineSize;
  noWrap?: boolean;
}) {
  return (
    <HStack gap="2">
      <Icon boxSize={iconSize}>
        <LuCalendarClock />
      </Icon>
      <Text fontSize={fontSize} whiteSpace={noWrap ? 'nowrap' : undefined}>
        {currentTime}
      </Text>
    </HStack>
  );
}

export function ReadingGroup({ thermometer, fontSize }: { thermometer?: ThermometerData; fontSize: LineSize }) {
  if (!thermometer) return null;
  return (
    <HStack gap="4" fontSize={fontSize}>
      <HStack gap="2">
        <Icon boxSize={iconSize}>
          <LuThermometer />
        </Icon>
        <Text>
          {readingText(thermometer.temperature)}
          {T('label:degree')}
        </Text>
      </HStack>
      <HStack gap="2">
        <Icon boxSize={iconSize}>
          <LuDroplet />
        </Icon>
        <Text>{readingText(thermometer.humidity)}%</Text>
      </HStack>
    </HStack>
  );
}
