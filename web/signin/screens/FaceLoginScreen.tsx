import { loadedLocationId, T, useNavigation, useSessionContext } from '@web/foundation';
import { Heading } from '@web/foundation/ui/typography';
import { AppDialog, ErrorDialog } from '@web/frame';
import { useCallback, useEffect, useRef, useState } from 'react';
import { useFacialLogin, type FacialAuthInput } from '../api/facialLogin';
import { FacePanel } from '../face/FacePanel';
import {
  FAILED_FACE_LOGIN_PAUSE_MS,
  FaceCaptureType,
  maxFaceLoginRetries,
  type FaceDetectionResult,
} from '../face/faceRules';

export function FaceLoginScreen() {
  const { setAuthUser } = useSessionContext();
  const { navigate } = useNavigation();
  const facialLogin = useFacialLogin();
  const [retries, setRetries] = useState(0);
  const [paused, setPaused] = useState(false);
  const [redoOpen, setRedoOpen] = useState(false);
  const [signedIn, setSignedIn] = useState(false);
  // Refs as well as state: two results can arrive before the next render.
  const pending = useRef(false);
  const blocked = useRef(false);
  blocked.current = paused || redoOpen;
  // Set for good by a successful request: a pass that ends before the screen goes away sends nothing.
  const done = useRef(false);
  const retriesRef = useRef(retries);
  retriesRef.current = retries;
  const pauseTimer = useRef<number>(undefined);
  useEffect(() => () => window.clearTimeout(pauseTimer.current), []);

  const shouldDetectFace =
    retries <= maxFaceLoginRetries && !paused && !redoOpen && !facialLogin.isPending && !signedIn;

  const attempt = useCallback(
    async (result: FaceDetectionResult) => {
      if (pending.current || blocked.current || done.current) return;
      pending.current = true;
      const input: FacialAuthInput = { photoDescriptor: result.descriptor };
      if (loadedLocationId !== undefined) input.locationId = loadedLocationId;
      try {
        const authUser = await facialLogin.mutateAsync({ input });
        done.current = true;
        setSignedIn(true);
        setAuthUser(authUser);
        navigate(authUser.user?.isFirstAccess ? '/first-access' : '/home');
      } catch {
        if (retriesRef.current < maxFaceLoginRetries) {
          blocked.current = true;
          setPaused(true);
          pauseTimer.current = window.setTimeout(() => {
            setRetries((count) => count + 1);
            setPaused(false);
          }, FAILED_FACE_LOGIN_PAUSE_MS);
        } else {
          blocked.current = true;
          setRedoOpen(true);
        }
      } finally {
        pending.current = false;
      }
    },
    // eslint-disable-next-line react-hooks/exhaustive-deps
    [setAuthUser, navigate],
  );

  return (
    <>
      <AppDialog
        open
        withLogo
        noBackIcon
        noCloseIcon
        noConfirmButton
        closeButtonLabel="leave"
        onClose={() => navigate('/login')}
        data-screen="face-login"
      >
        <Heading as="h1" fontSize="5xl" fontWeight="normal">
          {T('auth:facialRecognition')}
        </Heading>
        <FacePanel
          type={FaceCaptureType.LOGIN}
          shouldDetectFace={shouldDetectFace}
          onFaceDetected={(result) => void attempt(result)}
        />
      </AppDialog>
      <ErrorDialog
        open={redoOpen}
        message="auth:redoFacialLogin"
        noCloseIcon
        noCloseButton
        confirmButtonLabel="tryAgain"
        onConfirm={() => {
          setRetries(1);
          setRedoOpen(false);
        }}
        data-redo-dialog
      />
    </>
  );
}
