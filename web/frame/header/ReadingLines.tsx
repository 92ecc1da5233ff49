import { HStack, Icon, Text } from '@chakra-ui/react';
import { T } from '@web/foundation';
import { LuCalendarClock, LuDroplet, LuMapPin, LuThermometer } from 'react-icons/lu';
import type { CurrentLocation } from '@web/foundation';
import { readingText, type ThermometerData } from './thermometer';

const iconSize = '15px';

export function locationLine(location?: Pick<CurrentLocation, 'name' | 'department'> | null): string {
  return `${location?.name ?? ''} - ${location?.department?.name ?? ''}`;
}

export function LocationLine({ location, fontSize }: { location?: CurrentLocation | null; fontSize: string }) {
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
  fontSize: string;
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

export function ReadingGroup({ thermometer, fontSize }: { thermometer?: ThermometerData; fontSize: string }) {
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
