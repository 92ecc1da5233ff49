import { Flex } from '@web/foundation/ui';
import { useCallback, useEffect, useRef, useState } from 'react';
import { useWatch } from 'react-hook-form';
import { LuCamera } from 'react-icons/lu';
import { CameraCapture, textValue, useFormContext, useStepperContext, type CameraCaptureHandle } from '@web/controls';
import { EntityType, loadedCameraSensor, lowerFirst, T } from '@web/foundation';
import { PageHeading } from '@web/frame';

const COUNTDOWN_POLL_MS = 200;

export interface RegisterPhotoStepProps {
  entity: EntityType;
  fieldName?: string;
  onBack?: () => void;
  onConfirm?: () => void;
}

export function RegisterPhotoStep({ entity, fieldName = 'photo', onBack, onConfirm }: RegisterPhotoStepProps) {
  const { form } = useFormContext();
  const {
    setPrevLabel,
    setNextLabel,
    setHandlePrevAction,
    setHandleNextAction,
    setIsPrevButtonDisabled,
    setIsNextButtonDisabled,
    goToPrevStep,
    goToNextStep,
  } = useStepperContext();
  const camera = useRef<CameraCaptureHandle>(null);
  const [cameraKey, setCameraKey] = useState(0);
  const [isCameraReady, setIsCameraReady] = useState(false);
  const [isCountingDown, setIsCountingDown] = useState(false);
  const [keptPhoto, setKeptPhoto] = useState<string>();
  const photo = textValue(useWatch({ control: form.control, name: fieldName })) || '';
  const name = T(`entity:${lowerFirst(entity)}`);

  useEffect(() => {
    const timer = setInterval(() => setIsCountingDown(Boolean(camera.current?.isTimerActive)), COUNTDOWN_POLL_MS);
    return () => clearInterval(timer);
  }, []);

  const restartCamera = useCallback(() => {
    setCameraKey((key) => key + 1);
    setIsCameraReady(false);
  }, []);

  useEffect(() => {
    if (photo) {
      setPrevLabel('redo');
      setHandlePrevAction(() => {
        setKeptPhoto(photo);
        form.setValue(fieldName as never, '' as never);
        restartCamera();
      });
      setIsPrevButtonDisabled(false);
      setNextLabel('advance');
      setHandleNextAction(onConfirm ?? goToNextStep);
      setIsNextButtonDisabled(false);
      return;
    }
    setPrevLabel('back');
    setHandlePrevAction(() => {
      if (keptPhoto && !form.getValues(fieldName as never)) form.setValue(fieldName as never, keptPhoto as never);
      (onBack ?? goToPrevStep)();
    });
    setIsPrevButtonDisabled(!keptPhoto);
    setNextLabel('photograph');
    setHandleNextAction(() => camera.current?.handleCapture());
    setIsNextButtonDisabled(!isCameraReady || isCountingDown);
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [photo, keptPhoto, isCameraReady, isCountingDown]);

  return (
    <Flex direction="column" align="center" gap="6" py="6" data-photo-step={fieldName}>
      <PageHeading icon={LuCamera} title={T('register:photo:title', { entity: name })}>
        {T(photo ? 'register:photo:check' : 'register:photo:take', { entity: name })}
      </PageHeading>
      <CameraCapture
        key={cameraKey}
        ref={camera}
        cameraSensor={loadedCameraSensor}
        showSwitchCameraButton
        initialImage={photo || undefined}
        onLoadCamera={() => setIsCameraReady(true)}
        onFinishCrop={(picture) => {
          form.setValue(fieldName as never, picture as never, { shouldValidate: true });
          setKeptPhoto(undefined);
        }}
      />
    </Flex>
  );
}
