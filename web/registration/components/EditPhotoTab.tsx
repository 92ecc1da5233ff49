import { Flex } from '@web/foundation/ui';
import { useEffect, useRef, useState, type ReactNode } from 'react';
import { LuCamera } from 'react-icons/lu';
import { CameraCapture, useFormContext, useTabsContext, type CameraCaptureHandle } from '@web/controls';
import { loadedCameraSensor, T, useNavigation } from '@web/foundation';
import { PageHeading } from '@web/frame';

/** The word the photo texts of the edit screens name. */
export const PhotoEntity = { ITEM: 'Item', EQUIPMENT: 'Equipment', KIT: 'Kit' } as const;
export type PhotoEntity = (typeof PhotoEntity)[keyof typeof PhotoEntity];

export interface EditPhotoTabProps {
  entity: PhotoEntity;
  fieldName?: string;
  /** Keeps the save of a new photo disabled (a kit without its mix of entries). */
  isSaveDisabled?: boolean;
  children?: ReactNode;
}

/** The photo tab of an edit page: the loaded photo, replaced by a new one, which the save sends. */
export function EditPhotoTab({ entity, fieldName = 'photo', isSaveDisabled = false, children }: EditPhotoTabProps) {
  const { form } = useFormContext();
  const tabs = useTabsContext();
  const { navigate } = useNavigation();
  const camera = useRef<CameraCaptureHandle>(null);
  const loaded = (form.formState.defaultValues as Record<string, unknown> | undefined)?.[fieldName];
  const [shown, setShown] = useState<string | undefined>((loaded as string | undefined) || undefined);
  const [isCameraReady, setIsCameraReady] = useState(false);
  const [isNewPhoto, setIsNewPhoto] = useState(false);
  const [cameraKey, setCameraKey] = useState(0);

  const restartCamera = () => {
    setShown(undefined);
    setIsNewPhoto(false);
    setIsCameraReady(false);
    setCameraKey((key) => key + 1);
  };

  useEffect(() => {
    const { setPrevLabel, setHandlePrevAction, setNextLabel, setHandleNextAction, setIsNextButtonDisabled } = tabs;
    if (isNewPhoto) {
      setNextLabel('save');
      setHandleNextAction(undefined);
      setIsNextButtonDisabled(isSaveDisabled);
      setPrevLabel('redo', { label: 'photo' });
      setHandlePrevAction(restartCamera);
      return;
    }
    setPrevLabel('leave');
    setHandlePrevAction(() => navigate('/home'));
    if (shown) {
      setNextLabel('takeNewPhoto');
      setHandleNextAction(restartCamera);
    } else {
      setNextLabel('photograph');
      setHandleNextAction(() => camera.current?.handleCapture());
    }
    setIsNextButtonDisabled(!shown && !isCameraReady);
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [isNewPhoto, shown, isCameraReady, isSaveDisabled]);

  const text = isNewPhoto ? 'register:photo:check' : shown ? 'register:photo:modify' : 'register:photo:instruction';
  return (
    <Flex
      direction="column"
      align="center"
      gap="6"
      py="6"
      px="4"
      data-edit-photo={isNewPhoto ? 'new' : shown ? 'shown' : 'camera'}
    >
      <PageHeading icon={LuCamera} title={T('register:photo:title', { entity })}>
        {T(text, { entity })}
      </PageHeading>
      <CameraCapture
        key={cameraKey}
        ref={camera}
        cameraSensor={loadedCameraSensor}
        showSwitchCameraButton
        initialImage={shown}
        onLoadCamera={() => setIsCameraReady(true)}
        onFinishCrop={(picture) => {
          form.setValue(fieldName as never, picture as never, { shouldValidate: true });
          setShown(picture);
          setIsNewPhoto(true);
        }}
      />
      {children}
    </Flex>
  );
}
