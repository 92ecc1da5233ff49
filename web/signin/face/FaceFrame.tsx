import type { CSSProperties } from 'react';
import { css } from 'styled-system/css';
import { Box, type BoxProps } from 'styled-system/jsx';

export interface FaceFrameProps extends Omit<BoxProps, 'rounded'> {
  /** A step of the sizes scale. */
  cornerSize?: number;
  cornerScale?: number;
  /** A step of the radii scale. */
  rounded?: 'sm' | 'md' | 'lg' | 'xl' | '2xl' | 'full';
}

// Only transform and opacity change, so the compositor runs both animations without repainting
// the camera picture under them. The scan line rides a layer as high as the frame, whose own
// height is what the percentage of its translation refers to.
const keyframes = (scale: number) => `
@keyframes quarn-face-scan {
  0% { transform: translateY(-2px); opacity: 0; }
  10% { opacity: 0.7; }
  50% { transform: translateY(calc(100% - 2px)); opacity: 0.7; }
  100% { transform: translateY(calc(100% - 2px)); opacity: 0; }
}
@keyframes quarn-face-corner-${String(scale).replace('.', '-')} {
  0%, 100% { opacity: 0.7; transform: scale(1); }
  50% { opacity: 1; transform: scale(${scale}); }
}`;

const corners = [
  css({ top: '6px', left: '6px', borderTopWidth: '3px', borderLeftWidth: '3px' }),
  css({ top: '6px', right: '6px', borderTopWidth: '3px', borderRightWidth: '3px' }),
  css({ bottom: '6px', left: '6px', borderBottomWidth: '3px', borderLeftWidth: '3px' }),
  css({ bottom: '6px', right: '6px', borderBottomWidth: '3px', borderRightWidth: '3px' }),
];

/** The animated aiming frame over the camera picture: a sweeping scan line and four pulsing corners. */
export function FaceFrame({ cornerSize = 10, cornerScale = 1.2, rounded = 'xl', ...placement }: FaceFrameProps) {
  const cornerAnimation = `quarn-face-corner-${String(cornerScale).replace('.', '-')}`;
  // The corners' size and the rounding are the caller's: they reach the style sheet as variables.
  const frame = {
    '--corner-size': `var(--sizes-${cornerSize}, ${cornerSize})`,
    '--frame-radius': `var(--radii-${rounded}, ${rounded})`,
  } as CSSProperties;
  return (
    <Box
      position="absolute"
      overflow="hidden"
      rounded="var(--frame-radius)"
      pointerEvents="none"
      data-face-frame
      style={frame}
      {...placement}
    >
      <style>{keyframes(cornerScale)}</style>
      <Box
        position="absolute"
        inset="0"
        mixBlendMode="screen"
        willChange="transform, opacity"
        style={{ animation: 'quarn-face-scan 2.4s linear infinite' }}
        data-face-scan
      >
        <Box
          position="absolute"
          top="0"
          left="6px"
          right="6px"
          h="2px"
          bgImage="linear-gradient(90deg, transparent, currentColor, transparent)"
        />
      </Box>
      {corners.map((corner, index) => (
        <Box
          key={index}
          className={corner}
          position="absolute"
          w="var(--corner-size)"
          h="var(--corner-size)"
          borderColor="currentColor"
          borderStyle="solid"
          borderWidth="0"
          rounded="var(--frame-radius)"
          willChange="transform, opacity"
          style={{ animation: `${cornerAnimation} 1.8s ease-in-out infinite` }}
          data-face-corner
        />
      ))}
    </Box>
  );
}
