import type { RouteTable } from '@web/foundation';
import { FaceEnrolmentScreen } from './screens/FaceEnrolmentScreen';
import { FaceLoginScreen } from './screens/FaceLoginScreen';
import { FaceScanInstructionsScreen } from './screens/FaceScanInstructionsScreen';
import { FirstAccessScreen } from './screens/FirstAccessScreen';
import { PasswordLoginScreen } from './screens/PasswordLoginScreen';

export const signInRoutes: RouteTable = [
  { path: '/login', element: <PasswordLoginScreen /> },
  { path: '/login/face-scan', element: <FaceLoginScreen /> },
  { path: '/first-access', element: <FirstAccessScreen /> },
  { path: '/first-access/face-scan-instructions', element: <FaceScanInstructionsScreen /> },
  { path: '/first-access/face-scan', element: <FaceEnrolmentScreen /> },
];
