import type { CSSProperties } from 'react';
import { LuChevronDown, LuChevronUp } from 'react-icons/lu';
import { Box, Flex, styled } from 'styled-system/jsx';
import './scale-picture.css';

export interface ScalePictureProps {
  /** Down asks for the load to be put on, up for it to be taken off. */
  direction?: 'down' | 'up';
  color?: string;
}

export function ScalePicture({ direction = 'down', color }: ScalePictureProps) {
  const Chevron = direction === 'down' ? LuChevronDown : LuChevronUp;
  // The chevron nearest the direction of travel starts first.
  const order = direction === 'down' ? [2, 1, 0] : [0, 1, 2];
  return (
    <Box
      position="relative"
      w="900px"
      maxW="full"
      data-scale-picture={direction}
      data-arrow-color={color ?? 'yellow.300'}
    >
      <styled.img src="/img/scale.png" w="900px" maxW="full" objectFit="cover" alt="" />
      <Flex position="absolute" top="42%" left="26.5%" direction="column" align="center" color={color ?? 'yellow.300'}>
        {order.map((delay, index) => (
          <Box
            key={index}
            fontSize="6xl"
            lineHeight="0.6"
            opacity={0}
            style={{ '--chevron-delay': `${delay * 0.2}s` } as CSSProperties}
            animation={
              direction === 'down'
                ? 'quarn-scale-chevron-down 2s ease-in-out var(--chevron-delay) infinite'
                : 'quarn-scale-chevron-up 2s ease-in-out var(--chevron-delay) infinite'
            }
          >
            <Chevron strokeWidth={3} />
          </Box>
        ))}
      </Flex>
    </Box>
  );
}
