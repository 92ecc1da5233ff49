import { lazyScreen, type RouteTable } from '@web/foundation';
import { PasswordLoginScreen } from './screens/PasswordLoginScreen';

// The password screen is the kiosk's first screen: it comes with the page, the others when visited.
export const signInRoutes: RouteTable = [
  { path: '/login', element: <PasswordLoginScreen /> },
  {
    path: '/login/face-scan',
    ...lazyScreen(
      () => import('./screens/FaceLoginScreen'),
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
      () => import('./screens/FaceEnrolmentScreen'),
      (m) => <m.FaceEnrolmentScreen />,
    ),
  },
];
