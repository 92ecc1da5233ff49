// The one import point of the sign-in screens.
export { signInRoutes } from './routes';
export { LanguageSelector, languageShortLabels } from './components/LanguageSelector';
export { PasswordLoginScreen } from './screens/PasswordLoginScreen';
export { FaceLoginScreen } from './screens/FaceLoginScreen';
export { FirstAccessScreen } from './screens/FirstAccessScreen';
export { FaceScanInstructionsScreen } from './screens/FaceScanInstructionsScreen';
export { FaceEnrolmentScreen } from './screens/FaceEnrolmentScreen';
export { FacePanel, type FacePanelProps } from './face/FacePanel';
export { FaceFrame, type FaceFrameProps } from './face/FaceFrame';
export { useFaceDetection } from './face/useFaceDetection';
export { FaceCaptureType, maxFaceLoginRetries, type FaceDetectionResult } from './face/faceRules';
export { toResponseKey } from './responseKey';
export { useLogin, LoginDocument } from './api/login';
export { useFacialLogin, FacialLoginDocument } from './api/facialLogin';
export { useSelfUpdateUser, SelfUpdateUserDocument } from './api/selfUpdateUser';
