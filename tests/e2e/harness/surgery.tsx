// A surgery's details card as a screen shows it and as a printed page shows it, for the size checks.
import { Box } from 'styled-system/jsx';
import { Outlet, useParams, useSearchParams, type RouteObject } from 'react-router';
import { SessionProvider } from '@web/foundation';
import { SurgeryDetailsWithFilter } from '@web/surgery';

function DetailsScreen() {
  const { id } = useParams();
  const [params] = useSearchParams();
  return (
    <Box p="6" w="full">
      <SurgeryDetailsWithFilter id={Number(id)} isPrinting={params.has('print')} />
    </Box>
  );
}

export const surgeryHarnessRoutes: RouteObject[] = [
  {
    path: '/surgery',
    element: (
      <SessionProvider>
        <Box data-harness>
          <Outlet />
        </Box>
      </SessionProvider>
    ),
    children: [{ path: 'details/:id', element: <DetailsScreen /> }],
  },
];
