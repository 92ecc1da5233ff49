import { useEffect, useState, type CSSProperties, type ReactNode } from 'react';
import { LuCheck, LuChevronDown } from 'react-icons/lu';
import { Box, Flex } from 'styled-system/jsx';
import './read-animation.css';

type Phase = 'idle' | 'reading' | 'placing' | 'done';

const PHASES: { phase: Phase; at: number }[] = [
  { phase: 'reading', at: 0 },
  { phase: 'placing', at: 500 },
  { phase: 'done', at: 1000 },
  { phase: 'idle', at: 1500 },
];
const colors: Record<Phase, string> = {
  idle: 'transparent',
  reading: 'var(--colors-yellow-400)',
  placing: 'var(--colors-green-100)',
  done: 'var(--colors-green-600)',
};

/** Marks the card a just-read item belongs in: yellow, light green, then a check, then idle. */
export function ReadAnimation({ animate, children }: { animate: boolean; children?: ReactNode }) {
  const [phase, setPhase] = useState<Phase>('idle');
  useEffect(() => {
    if (!animate) {
      setPhase('idle');
      return;
    }
    const timers = PHASES.map(({ phase: next, at }) => setTimeout(() => setPhase(next), at));
    return () => timers.forEach(clearTimeout);
  }, [animate]);

  const blinking = phase === 'reading' || phase === 'placing';
  // The frame blinks between clear and the phase's colour every 300 ms.
  const [lit, setLit] = useState(true);
  useEffect(() => {
    if (!blinking) return;
    const timer = setInterval(() => setLit((on) => !on), 300);
    return () => clearInterval(timer);
  }, [blinking]);
  return (
    <Box
      position="relative"
      data-read-animation={phase}
      style={{ '--read-color': colors[phase], '--read-frame': lit ? colors[phase] : 'transparent' } as CSSProperties}
    >
      {blinking && (
        <Flex
          position="absolute"
          top="-20"
          left="0"
          right="0"
          justify="center"
          color="var(--read-color)"
          zIndex={1}
          pointerEvents="none"
          animation="read-bob 300ms ease-in-out infinite alternate"
        >
          <LuChevronDown size={64} />
        </Flex>
      )}
      <Box
        rounded="xl"
        overflow={blinking ? 'hidden' : undefined}
        outlineStyle="solid"
        outlineWidth={blinking ? '10px' : '0'}
        outlineColor="var(--read-frame)"
      >
        {children}
      </Box>
      {phase === 'done' && (
        <Flex position="absolute" inset="0" align="center" justify="center" bg="green.600" color="white" rounded="xl">
          <LuCheck size={64} />
        </Flex>
      )}
    </Box>
  );
}
