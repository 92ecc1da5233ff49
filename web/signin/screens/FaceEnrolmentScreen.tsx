import { T, useNavigation, useSessionContext } from '@web/foundation';
import { Spinner } from '@web/foundation/ui/spinner';
import { Heading, Text } from '@web/foundation/ui/typography';
import { AppDialog, ErrorDialog, SuccessDialog } from '@web/frame';
import { useEffect, useState } from 'react';
import { Box, Flex, styled } from 'styled-system/jsx';
import { useSelfUpdateUser } from '../api/selfUpdateUser';
import { FacePanel } from '../face/FacePanel';
import { FaceCaptureType, type FaceDetectionResult } from '../face/faceRules';
import { firstAccessPassword, firstAccessStore } from '../firstAccess';

export const PHOTO_COUNTDOWN_START = 3;

// Once the countdown starts the stage darkens around the camera.
const shooting = { bg: '#4C4C4C', color: 'white', py: '2.5rem', mt: '-5rem' };

type Stage = 'waiting' | 'counting' | 'detecting' | 'taken';

export function FaceEnrolmentScreen() {
  const { authUser, setAuthUser } = useSessionContext();
  const { navigate } = useNavigation();
  const selfUpdate = useSelfUpdateUser();
  const [stage, setStage] = useState<Stage>('waiting');
  const [countdown, setCountdown] = useState(PHOTO_COUNTDOWN_START);
  const [capture, setCapture] = useState<FaceDetectionResult>();

  useEffect(() => {
    if (stage !== 'counting') return;
    if (countdown <= 0) {
      setStage('detecting');
      return;
    }
    const timer = window.setTimeout(() => setCountdown((count) => count - 1), 1000);
    return () => window.clearTimeout(timer);
  }, [stage, countdown]);

  const finish = async () => {
    if (!authUser || !capture) return;
    const entry = await firstAccessStore.get(authUser.user.id).catch(() => undefined);
    const password = firstAccessPassword.read();
    // A page load drops the chosen password: the form is the only place to give it again.
    if (!entry || !password) {
      navigate('/first-access');
      return;
    }
    try {
      const updated = await selfUpdate.mutateAsync({
        input: {
          email: entry.email,
          phone: entry.phone,
          photo: capture.imageBase64,
          photoDescriptor: capture.descriptor,
          password,
        },
      });
      firstAccessPassword.drop();
      setAuthUser({
        ...authUser,
        user: {
          ...authUser.user,
          name: updated.name,
          email: updated.email,
          phone: updated.phone,
          photo: updated.photo,
        },
      });
    } catch {
      /* the failed state below offers a new photo; entry and password stay */
    }
  };

  if (selfUpdate.isPending) {
    return <Spinner w="100vw" h="20" data-enrolment-sending />;
  }
  if (selfUpdate.isSuccess) {
    return (
      <SuccessDialog
        open
        title="userRegistered:title"
        message="userRegistered:message"
        noCloseIcon
        noCloseButton
        onConfirm={() => navigate('/home')}
      />
    );
  }
  if (selfUpdate.isError) {
    return (
      <ErrorDialog
        open
        message="redoPhoto"
        confirmButtonLabel={T('error:redoPhoto')}
        noCloseIcon
        noCloseButton
        onConfirm={() => navigate('/first-access/face-scan-instructions')}
      />
    );
  }

  if (stage === 'taken' && capture) {
    return (
      <AppDialog
        open
        withLogo
        noBackIcon
        onClose={() => navigate(-1)}
        closeButtonLabel={T('action:redo', { label: 'photo' })}
        confirmButtonLabel="finish"
        onConfirm={() => void finish()}
      >
        <Heading as="h1" fontSize="5xl" fontWeight="normal">
          {T('auth:takePhotoSuccess')}
        </Heading>
        <Box
          w="30rem"
          h="50rem"
          borderWidth="8px"
          borderStyle="solid"
          borderColor="green.500"
          rounded="full"
          overflow="hidden"
          mx="auto"
        >
          <styled.img src={capture.imageBase64} w="full" h="full" objectFit="cover" alt="" data-enrolment-photo />
        </Box>
      </AppDialog>
    );
  }

  const waiting = stage === 'waiting';
  return (
    <AppDialog
      open
      withLogo
      noBackIcon
      noCloseIcon={!waiting}
      noCloseButton={!waiting}
      noConfirmButton={!waiting}
      onClose={() => navigate(-1)}
      closeButtonLabel="back"
      confirmButtonLabel="photograph"
      onConfirm={() => {
        setCountdown(PHOTO_COUNTDOWN_START);
        setStage('counting');
      }}
    >
      <Flex
        direction="column"
        align="center"
        w="full"
        gap="6"
        css={waiting ? undefined : shooting}
        data-enrolment-stage={stage}
      >
        <Heading as="h1" fontSize="5xl" fontWeight="normal">
          {T('auth:takePhotoTitle')}
        </Heading>
        <FacePanel
          type={FaceCaptureType.REGISTER}
          shouldDetectFace={stage === 'detecting'}
          showDefaultInstructions={stage === 'detecting'}
          onFaceDetected={(result) => {
            setCapture(result);
            setStage('taken');
          }}
        />
        {waiting && (
          <Text color="gray.500" fontSize="5xl" fontWeight="light" mt="-24" textAlign="center">
            {T('auth:takePhotoInstructions')}
          </Text>
        )}
        {stage === 'counting' && (
          <Text fontSize="5xl" data-countdown>
            {T('auth:photoTakenIn')}:{' '}
            <Text as="span" color="red.600" fontWeight="bold" fontSize="6xl">
              {countdown}
            </Text>
          </Text>
        )}
      </Flex>
    </AppDialog>
  );
}
