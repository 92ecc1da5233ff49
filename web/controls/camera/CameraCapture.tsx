import 'cropperjs/dist/cropper.css';
import { forwardRef, useImperativeHandle, useRef, useState } from 'react';
import Cropper, { type ReactCropperElement } from 'react-cropper';
import { LuSwitchCamera } from 'react-icons/lu';
import Webcam from 'react-webcam';
import { T } from '@web/foundation';
import { AppDialog } from '@web/frame';
import { IconButton, Image, Spinner, Text } from '@web/foundation/ui';
import { Box, Flex } from 'styled-system/jsx';
import { useCameraCapture } from './useCameraCapture';
import { sliderToZoomRatio } from './zoom';

export interface CameraCaptureHandle {
  handleCapture: () => void;
  image?: string;
  isTimerActive: boolean;
}

export interface CameraCaptureProps {
  initialImage?: string;
  showSwitchCameraButton?: boolean;
  onLoadCamera?: () => void;
  onFinishCrop?: (image: string) => void;
  onClose?: () => void;
  cameraSensor?: string;
}

// The camera's own proportions, narrowed on a screen that is not as wide as the picture.
const PICTURE = { w: '910px', maxW: '100%', aspectRatio: '910 / 680' };
const FILL = { width: '100%', height: '100%' };

export const CameraCapture = forwardRef<CameraCaptureHandle, CameraCaptureProps>(function CameraCapture(
  { initialImage, showSwitchCameraButton = false, onLoadCamera, onFinishCrop, onClose, cameraSensor },
  ref,
) {
  const camera = useCameraCapture(cameraSensor);
  const cropper = useRef<ReactCropperElement>(null);
  const [slider, setSlider] = useState(1);
  const [finished, setFinished] = useState<string>();

  useImperativeHandle(
    ref,
    () => ({ handleCapture: camera.handleCapture, image: camera.image, isTimerActive: camera.isTimerActive }),
    [camera.handleCapture, camera.image, camera.isTimerActive],
  );

  const still = finished ?? initialImage;
  const live = !camera.isCropOpen && !camera.image && !still && !camera.cameraError;

  const cropNow = () => cropper.current?.cropper?.getCroppedCanvas()?.toDataURL('image/png');
  const renderCrop = () => {
    const picture = cropNow();
    if (picture) camera.setCroppedImage(picture);
  };

  return (
    <Flex position="relative" w="full" minH="16rem" align="center" justify="center" direction="column" data-camera>
      {camera.isLoading && !still && !camera.cameraError && (
        <Spinner size="xl" position="absolute" data-camera-loading />
      )}
      {camera.cameraError ? (
        <Text color="red.500" fontWeight="bold" textAlign="center" data-camera-error>
          {T('error:camera')}
        </Text>
      ) : null}
      {live && (
        <Box position="relative" rounded="xl" overflow="hidden" {...PICTURE}>
          <Webcam
            key={camera.deviceId ?? 'default'}
            ref={camera.webcam}
            audio={false}
            muted
            screenshotFormat="image/jpeg"
            forceScreenshotSourceSize
            videoConstraints={camera.videoConstraints}
            width={910}
            height={680}
            style={{ ...FILL, objectFit: 'cover' }}
            onUserMedia={() => {
              camera.setIsLoading(false);
              onLoadCamera?.();
            }}
            onUserMediaError={(error) => {
              camera.setIsLoading(false);
              camera.setCameraError(error);
            }}
          />
          {showSwitchCameraButton && camera.devices.length > 1 && !camera.isLoading && (
            <IconButton
              aria-label={T('action:switchCamera')}
              position="absolute"
              top="3"
              right="3"
              onClick={camera.switchCamera}
            >
              <LuSwitchCamera />
            </IconButton>
          )}
          {camera.isTimerActive && (
            <Flex
              position="absolute"
              inset="0"
              bg="blackAlpha.600"
              align="center"
              justify="center"
              data-countdown={camera.count}
            >
              <Text color="white" fontSize="9xl" fontWeight="bold">
                {camera.count}
              </Text>
            </Flex>
          )}
        </Box>
      )}
      {still && !camera.isCropOpen && <Image src={still} rounded="xl" {...PICTURE} data-camera-still />}
      <AppDialog
        open={camera.isCropOpen}
        confirmButtonLabel="save"
        // Until the cropper has cut a picture there is nothing to save: the dialog stays with its picture.
        disabledConfirmButton={!camera.croppedImage}
        onConfirm={() => {
          const picture = camera.croppedImage ?? cropNow();
          if (!picture) return;
          camera.setIsCropOpen(false);
          setFinished(picture);
          onFinishCrop?.(picture);
        }}
        onClose={() => {
          camera.setIsCropOpen(false);
          camera.setImage(undefined);
          camera.setCroppedImage(undefined);
          camera.setIsLoading(true);
          setSlider(1);
          onClose?.();
        }}
      >
        <Flex direction="column" align="center" gap="6" w="full" data-crop-dialog>
          {camera.image && (
            <Cropper
              ref={cropper}
              src={camera.image}
              style={{ width: '910px', maxWidth: '100%', aspectRatio: '910 / 680' }}
              initialAspectRatio={1}
              autoCropArea={0.8}
              minCropBoxWidth={50}
              minCropBoxHeight={50}
              dragMode="move"
              zoomOnWheel={false}
              zoomOnTouch={false}
              viewMode={3}
              checkOrientation={false}
              background={false}
              crop={renderCrop}
            />
          )}
          <input
            type="range"
            min={1}
            max={3}
            step={0.1}
            value={slider}
            aria-label="Zoom"
            style={{ width: '910px', maxWidth: '100%' }}
            onChange={(event) => {
              const value = Number(event.target.value);
              setSlider(value);
              cropper.current?.cropper?.zoomTo(sliderToZoomRatio(value));
            }}
          />
        </Flex>
      </AppDialog>
    </Flex>
  );
});
