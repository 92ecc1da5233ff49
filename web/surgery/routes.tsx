// Only the scope's rule: the route table is in the first screen's script, the controls are not.
import { surgeryScope } from '@web/controls/surgery/surgeryScope';
import { hasAuthUser, lazyScreen, readAuthUser, type RouteTable } from '@web/foundation';
import { requestScheduleSurgeries } from './api/scheduleSurgeries';
import { visibleStartRange } from './components/calendar/visibleRange';

const flows = () => import('./screens/SurgeryFlows');

/** The month the schedule opens on, asked for while its code loads: the calendar's first read, unfiltered. */
function requestOpeningMonth() {
  if (!hasAuthUser()) return null;
  const location = readAuthUser()?.user?.currentLocation;
  const { departmentIdFilter, locationIdFilter } = surgeryScope(location?.code, location?.department?.id, location?.id);
  requestScheduleSurgeries({
    where: { ...departmentIdFilter, ...locationIdFilter, ...visibleStartRange('month', new Date()) },
  });
  return null;
}

export const surgeryRoutes: RouteTable = [
  {
    path: 'surgery',
    children: [
      {
        path: 'schedule',
        loader: requestOpeningMonth,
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

const center = () => import('./screens/SurgeryCenterPage');

export const surgeryCenterRoutes: RouteTable = [
  { path: 'surgery-center', ...lazyScreen(center, (m) => <m.SurgeryCenterPage />) },
  { path: 'surgery-center-steps/:id/:entityCount', ...lazyScreen(center, (m) => <m.ReceptionFlow />) },
];

const room = () => import('./screens/SurgeryRoomPage');
const separation = () => import('./screens/SeparationFlow');

export const surgeryRoomRoutes: RouteTable = [
  {
    path: 'surgery-room',
    children: [
      { index: true, ...lazyScreen(room, (m) => <m.SurgeryRoomPage />) },
      { path: 'input-steps/:id/:entityCount', ...lazyScreen(room, (m) => <m.RoomInputFlow />) },
      { path: 'separation-steps/:id/:entityCount', ...lazyScreen(separation, (m) => <m.SeparationFlow />) },
    ],
  },
];

export const purgeCmeRoutes: RouteTable = [
  {
    path: 'purge-cme',
    children: [
      {
        index: true,
        ...lazyScreen(
          () => import('./screens/PurgePage'),
          (m) => <m.PurgePage />,
        ),
      },
    ],
  },
];
