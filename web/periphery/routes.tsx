import { lazyScreen, type RouteTable } from '@web/foundation';

export const configurationRoutes: RouteTable = [
  {
    path: 'configuration',
    ...lazyScreen(
      () => import('./screens/ConfigurationScreen'),
      (m) => <m.ConfigurationScreen />,
    ),
  },
];

export const manualLabelRoutes: RouteTable = [
  {
    path: 'manual-label',
    ...lazyScreen(
      () => import('./screens/ManualLabelScreen'),
      (m) => <m.ManualLabelScreen />,
    ),
  },
];
