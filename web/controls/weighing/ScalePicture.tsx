import { Box, Flex, Image } from '@chakra-ui/react';
import { LuChevronDown, LuChevronUp } from 'react-icons/lu';

const chevronMotion = `
@keyframes quarn-scale-chevron-down {
  0% { opacity: 0; transform: translateY(-24px); }
  50% { opacity: 1; }
  100% { opacity: 0; transform: translateY(24px); }
}
@keyframes quarn-scale-chevron-up {
  0% { opacity: 0; transform: translateY(24px); }
  50% { opacity: 1; }
  100% { opacity: 0; transform: translateY(-24px); }
}
`;

export interface ScalePictureProps {
  /** Down asks for the load to be put on, up for it to be taken off. */
  direction?: 'down' | 'up';
  color?: string;
}

export function ScalePicture({ direction = 'down', color = 'yellow.300' }: ScalePictureProps) {
  const Chevron = direction === 'down' ? LuChevronDown : LuChevronUp;
  // The chevron nearest the direction of travel starts first.
  const order = direction === 'down' ? [2, 1, 0] : [0, 1, 2];
  return (
    <Box position="relative" w="900px" maxW="full" data-scale-picture={direction} data-arrow-color={color}>
      <style>{chevronMotion}</style>
      <Image src="/img/scale.png" w="900px" maxW="full" alt="" />
      <Flex position="absolute" top="42%" left="26.5%" direction="column" align="center" color={color}>
        {order.map((delay, index) => (
          <Box
            key={index}
            fontSize="6xl"
            lineHeight="0.6"
            opacity={0}
            css={{
              animation: `quarn-scale-chevron-${direction} 2s ease-in-out ${delay * 0.2}s infinite`,
            }}
          >
            <Chevron strokeWidth={3} />
          </Box>
        ))}
      </Flex>
    </Box>
  );
}
