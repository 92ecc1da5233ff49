import { lazyScreen, type RouteTable } from '@web/foundation';

const flows = () => import('./screens/SurgeryFlows');

export const surgeryRoutes: RouteTable = [
  {
    path: 'surgery',
    children: [
      {
        path: 'schedule',
        ...lazyScreen(
          () => import('./screens/SchedulePage'),
          (m) => <m.SchedulePage />,
        ),
      },
      { path: 'unit-creation', ...lazyScreen(flows, (m) => <m.UnitSurgeryCreationPage />) },
      { path: 'creation', ...lazyScreen(flows, (m) => <m.SurgeryCreationPage />) },
      { path: 'edition/:id', ...lazyScreen(flows, (m) => <m.SurgeryEditionPage />) },
    ],
  },
  // The dashboard's surgery lists lead here; the page belongs with the surgery's details.
  {
    path: 'dashboard/surgery-details',
    ...lazyScreen(
      () => import('./screens/SurgeryDetailsPage'),
      (m) => <m.SurgeryDetailsPage />,
    ),
  },
];
