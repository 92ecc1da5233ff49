import { Heading, Icon, Text } from '@web/foundation/ui';
import { Box, Flex } from 'styled-system/jsx';
import { T } from '@web/foundation';
import { useState } from 'react';
import { LuCamera } from 'react-icons/lu';
import Webcam from 'react-webcam';

export interface CameraPreviewProps {
  title: string;
  deviceId?: string | null;
}

/** One assigned camera, live; without a device the box says there is no connection. */
export function CameraPreview({ title, deviceId }: CameraPreviewProps) {
  const [settled, setSettled] = useState<'live' | 'failed'>();
  return (
    <Flex direction="column" gap="4" w="50%" data-camera-preview={title} data-device={deviceId || undefined}>
      <Heading as="h3" color="gray.500" fontSize="4xl" fontWeight="light">
        {T(`tab:${title}`)}
      </Heading>
      <Box
        aspectRatio="16/9"
        // The narrow window keeps the picture's proportion, so the button under it stays in view.
        minH={{ base: '0', lg: '96' }}
        borderWidth="2px"
        borderColor="gray.300"
        rounded="lg"
        overflow="hidden"
        display="flex"
        alignItems="center"
        justifyContent="center"
      >
        {deviceId ? (
          <Webcam
            key={deviceId}
            audio={false}
            videoConstraints={{ deviceId: { exact: deviceId }, width: 960, height: 830, aspectRatio: 16 / 9 }}
            onUserMedia={() => setSettled('live')}
            onUserMediaError={() => setSettled('failed')}
            data-camera-state={settled ?? 'starting'}
            style={{ width: '100%', height: '100%', objectFit: 'cover', visibility: settled ? 'visible' : 'hidden' }}
          />
        ) : (
          <Flex direction="column" align="center" gap="4" color="gray.400" data-no-camera>
            <Icon boxSize={{ base: '24', lg: '40' }}>
              <LuCamera strokeWidth={0.75} />
            </Icon>
            <Text fontSize="3xl">{T('error:noConnection')}</Text>
          </Flex>
        )}
      </Box>
    </Flex>
  );
}
