import { Flex, IconButton, Text } from '@web/foundation/ui';
import { useState } from 'react';
import { LuChevronDown, LuChevronUp } from 'react-icons/lu';

export interface WheelTime {
  hours: number;
  minutes: number;
}

/** Hours and minutes wrap on their own: 23:59 plus one minute is 23:00. */
export function stepTime(time: WheelTime, part: 'hours' | 'minutes', step: 1 | -1): WheelTime {
  if (part === 'hours') return { ...time, hours: (time.hours + step + 24) % 24 };
  return { ...time, minutes: (time.minutes + step + 60) % 60 };
}

const twoDigits = (value: number) => String(value).padStart(2, '0');

export function TimeWheel({ initialTime, onChange }: { initialTime: WheelTime; onChange: (time: WheelTime) => void }) {
  const [time, setTime] = useState(initialTime);
  const press = (part: 'hours' | 'minutes', step: 1 | -1) => {
    const next = stepTime(time, part, step);
    setTime(next);
    onChange(next);
  };
  return (
    <Flex justify="center" gap="16" data-time-wheel>
      {(['hours', 'minutes'] as const).map((part) => (
        <Flex key={part} direction="column" align="center" gap="2" data-wheel={part}>
          <IconButton aria-label={`${part} up`} variant="ghost" size="2xl" onClick={() => press(part, 1)}>
            <LuChevronUp />
          </IconButton>
          <Text fontSize="6xl" fontWeight="bold" data-wheel-value>
            {twoDigits(time[part])}
          </Text>
          <IconButton aria-label={`${part} down`} variant="ghost" size="2xl" onClick={() => press(part, -1)}>
            <LuChevronDown />
          </IconButton>
        </Flex>
      ))}
    </Flex>
  );
}
