import { getLocalSetting, loadedCameraLogin, useSessionContext } from '@web/foundation';
import { Spinner } from '@web/foundation/ui/spinner';
import { Text } from '@web/foundation/ui/typography';
import Webcam from 'react-webcam';
import { Box, Flex } from 'styled-system/jsx';
import { FaceFrame } from './FaceFrame';
import { FaceCaptureType, type FaceDetectionResult } from './faceRules';
import { useFaceDetection } from './useFaceDetection';

export interface FacePanelProps {
  type: FaceCaptureType;
  shouldDetectFace?: boolean;
  showDefaultInstructions?: boolean;
  onFaceDetected?: (result: FaceDetectionResult) => void;
}

function textSetting(value: unknown): string | undefined {
  return typeof value === 'string' && value !== '' ? value : undefined;
}

/** The login camera: the session's setting, else the stored one now, else the one read at page load. */
function useLoginCameraId(): string | undefined {
  const { quarnConfig } = useSessionContext();
  return textSetting(quarnConfig?.cameraLogin) ?? textSetting(getLocalSetting('cameraLogin')) ?? loadedCameraLogin;
}

export function cameraConstraints(cameraId: string | undefined): MediaTrackConstraints {
  const picture = { width: 768, aspectRatio: 1 };
  return cameraId ? { ...picture, deviceId: { exact: cameraId } } : { ...picture, facingMode: 'user' };
}

export function FacePanel({
  type,
  shouldDetectFace = true,
  showDefaultInstructions = true,
  onFaceDetected,
}: FacePanelProps) {
  const cameraId = useLoginCameraId();
  const detection = useFaceDetection({ onFaceDetected, shouldDetectFace });
  const border = !detection.isReady
    ? 'gray.300'
    : detection.isFaceDetected
      ? 'green.500'
      : shouldDetectFace
        ? 'primary.500'
        : 'transparent';

  return (
    <Flex direction="column" align="center" gap="6" data-face-panel>
      <Box
        position="relative"
        w="30rem"
        h="50rem"
        borderWidth="8px"
        borderStyle="solid"
        borderColor={border}
        rounded="full"
        overflow="hidden"
        bg="black"
        // The frame's scan line blends with the camera picture: keeping that blend inside the oval
        // spares the compositor a blended redraw of the whole screen at every animation frame.
        isolation="isolate"
        data-face-oval
        data-ready={detection.isReady || undefined}
        data-face-detected={detection.isFaceDetected || undefined}
        data-border={border}
        data-face-models={detection.models}
        data-face-backend={detection.backend}
        data-face-passes={detection.passes}
      >
        <Webcam
          key={cameraId ?? 'user'}
          ref={detection.webcamRef}
          audio={false}
          videoConstraints={cameraConstraints(cameraId)}
          screenshotFormat="image/webp"
          screenshotQuality={0.92}
          onPlaying={detection.onPlaying}
          onEmptied={detection.onEmptied}
          style={{ width: '100%', height: '100%', objectFit: 'cover' }}
        />
        {!detection.isReady && (
          <Flex position="absolute" inset="0" align="center" justify="center">
            {/* Busy until the camera plays. */}
            <Spinner size="xl" color="white" role="progressbar" />
          </Flex>
        )}
        <FaceFrame color="gray.100" top="20%" left="20%" w="60%" h="60%" />
      </Box>
      <Text
        maxH="60px"
        fontSize="5xl"
        fontWeight="light"
        lineHeight="60px"
        textAlign="center"
        color={type === FaceCaptureType.LOGIN ? 'gray.500' : 'white'}
        data-face-hint
      >
        {detection.hint(showDefaultInstructions)}
      </Text>
    </Flex>
  );
}
