import { lazyScreen, type RouteTable } from '@web/foundation';
import { loadFaceEngine } from './face/faceModels';
import { PasswordLoginScreen } from './screens/PasswordLoginScreen';

// A face screen's engine starts loading with the screen's own module, not once the screen shows.
function withFaceEngine<M>(load: () => Promise<M>): () => Promise<M> {
  return () => {
    // A failed load is the screen's to show: it asks for the same engine and reports the failure.
    loadFaceEngine().catch(() => undefined);
    return load();
  };
}

// The password screen is the kiosk's first screen: it comes with the page, the others when visited.
export const signInRoutes: RouteTable = [
  { path: '/login', element: <PasswordLoginScreen /> },
  {
    path: '/login/face-scan',
    ...lazyScreen(
      withFaceEngine(() => import('./screens/FaceLoginScreen')),
      (m) => <m.FaceLoginScreen />,
    ),
  },
  {
    path: '/first-access',
    ...lazyScreen(
      () => import('./screens/FirstAccessScreen'),
      (m) => <m.FirstAccessScreen />,
    ),
  },
  {
    path: '/first-access/face-scan-instructions',
    ...lazyScreen(
      () => import('./screens/FaceScanInstructionsScreen'),
      (m) => <m.FaceScanInstructionsScreen />,
    ),
  },
  {
    path: '/first-access/face-scan',
    ...lazyScreen(
      withFaceEngine(() => import('./screens/FaceEnrolmentScreen')),
      (m) => <m.FaceEnrolmentScreen />,
    ),
  },
];
