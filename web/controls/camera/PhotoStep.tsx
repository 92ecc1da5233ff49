import { useCallback, useEffect, useRef, useState } from 'react';
import { LuCamera } from 'react-icons/lu';
import { T } from '@web/foundation';
import { PageHeading, PrimaryButton } from '@web/frame';
import { Flex } from 'styled-system/jsx';
import { useFormContext } from '../form/FormContext';
import { ImageCard } from '../lists/cards';
import { useStepperContext } from '../stepper/StepperContext';
import { CameraCapture, type CameraCaptureHandle } from './CameraCapture';

export const MAX_PHOTOS = 3;
const COUNTDOWN_POLL_MS = 200;

export interface PhotoStepProps {
  isMultiPhotos?: boolean;
  fieldName?: string;
  isStepOptional?: boolean;
  defaultPhoto?: string;
  onBack?: () => void;
  onConfirm?: () => void;
  cameraSensor?: string;
}

export function PhotoStep({
  isMultiPhotos = false,
  fieldName,
  isStepOptional = false,
  defaultPhoto,
  onBack,
  onConfirm,
  cameraSensor,
}: PhotoStepProps) {
  const field = fieldName ?? (isMultiPhotos ? 'photos' : 'photo');
  const { form } = useFormContext();
  const stepper = useStepperContext();
  const {
    setPrevLabel,
    setNextLabel,
    setHandlePrevAction,
    setHandleNextAction,
    setIsPrevButtonDisabled,
    setIsNextButtonDisabled,
    setAdditionalFooterButton,
    goToPrevStep,
    goToNextStep,
  } = stepper;
  const camera = useRef<CameraCaptureHandle>(null);
  const [cameraKey, setCameraKey] = useState(0);
  const [isCameraReady, setIsCameraReady] = useState(false);
  const [isCountingDown, setIsCountingDown] = useState(false);
  const [previousPhoto, setPreviousPhoto] = useState<string>();
  const [maxReached, setMaxReached] = useState(false);
  const value = form.watch(field) as string | string[] | undefined;
  const photos = Array.isArray(value) ? value : [];
  const photo = typeof value === 'string' ? value : '';
  const entity = T('entity:equipment');

  const rebuildCamera = useCallback(() => {
    setCameraKey((key) => key + 1);
    setIsCameraReady(false);
  }, []);

  useEffect(() => {
    if (defaultPhoto) {
      form.setValue(field, defaultPhoto, { shouldValidate: true });
      setNextLabel('advance');
    }
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, []);

  useEffect(() => {
    const timer = setInterval(() => setIsCountingDown(Boolean(camera.current?.isTimerActive)), COUNTDOWN_POLL_MS);
    return () => clearInterval(timer);
  }, []);

  const capture = useCallback(() => camera.current?.handleCapture(), []);
  const confirm = onConfirm ?? goToNextStep;

  useEffect(() => {
    if (isMultiPhotos && photos.length > 0) {
      setPrevLabel('back');
      setHandlePrevAction(goToPrevStep);
      setIsPrevButtonDisabled(true);
      setNextLabel('advance');
      setHandleNextAction(confirm);
      setIsNextButtonDisabled(false);
      if (photos.length >= MAX_PHOTOS) setMaxReached(true);
    } else if (!isMultiPhotos && photo) {
      setPrevLabel('redo');
      setHandlePrevAction(() => {
        setPreviousPhoto(photo);
        form.setValue(field, '', { shouldValidate: true });
        rebuildCamera();
      });
      setIsPrevButtonDisabled(false);
      setNextLabel('advance');
      setHandleNextAction(confirm);
      setIsNextButtonDisabled(false);
    } else if (isStepOptional) {
      setHandlePrevAction(goToPrevStep);
      setIsPrevButtonDisabled(true);
      setNextLabel('advance');
      setHandleNextAction(goToNextStep);
      setIsNextButtonDisabled(false);
    } else {
      setPrevLabel('back');
      setHandlePrevAction(() => {
        const current = form.getValues(field);
        if (!current && previousPhoto) form.setValue(field, previousPhoto, { shouldValidate: true });
        (onBack ?? goToPrevStep)();
      });
      setIsPrevButtonDisabled(!photo && !photos.length && !previousPhoto);
      setNextLabel('photograph');
      setHandleNextAction(capture);
      setIsNextButtonDisabled(!isCameraReady || isCountingDown);
    }
    if (isStepOptional) {
      setAdditionalFooterButton(
        <PrimaryButton
          size="lg"
          colorPalette="primary"
          disabled={maxReached || !isCameraReady || isCountingDown}
          onClick={capture}
          data-photo-capture
        >
          {T('action:photograph')}
        </PrimaryButton>,
      );
    }
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [JSON.stringify(value ?? null), isCameraReady, isCountingDown, previousPhoto, maxReached]);

  const onFinishCrop = (picture: string) => {
    if (isMultiPhotos) {
      form.setValue(field, [...photos, picture], { shouldValidate: true });
      rebuildCamera();
    } else {
      form.setValue(field, picture, { shouldValidate: true });
      setPreviousPhoto(undefined);
    }
  };

  const deletePhoto = (index: number) => {
    const left = photos.filter((_, position) => position !== index);
    form.setValue(field, left, { shouldValidate: true });
    setMaxReached(left.length >= MAX_PHOTOS);
    rebuildCamera();
  };

  const text = isMultiPhotos
    ? T(photos.length ? 'register:photo:takeMorePhotos' : 'register:photo:takeEquipmentPhoto')
    : T(photo ? 'register:photo:check' : 'register:photo:take', { entity });

  return (
    <Flex direction="column" align="center" gap="6" py="6" data-photo-step>
      <PageHeading icon={LuCamera} title={T('register:photo:title', { entity })}>
        {text}
      </PageHeading>
      {isMultiPhotos && (
        <Flex gap="6" data-photos>
          {photos.map((picture, index) => (
            <ImageCard key={index} image={picture} w="15rem" onDelete={() => deletePhoto(index)} />
          ))}
        </Flex>
      )}
      <CameraCapture
        key={cameraKey}
        ref={camera}
        cameraSensor={cameraSensor}
        showSwitchCameraButton
        initialImage={isMultiPhotos ? undefined : photo || undefined}
        onLoadCamera={() => setIsCameraReady(true)}
        onFinishCrop={onFinishCrop}
      />
    </Flex>
  );
}
