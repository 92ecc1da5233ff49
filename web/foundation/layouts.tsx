// Plain layouts the frame replaces with the real ones (sidebar, header) in its own folder.
import { Box } from '@chakra-ui/react';
import { Navigate, Outlet } from 'react-router';
import { hasAuthUser } from './session-storage';

/** Shows the signed-in screens only while the session storage holds a sign-in result. */
export function RequireAuthUser({ children }: { children: React.ReactNode }) {
  if (!hasAuthUser()) return <Navigate to="/login" replace />;
  return <>{children}</>;
}

export function AppLayout() {
  return (
    <RequireAuthUser>
      <Box data-layout="app" minHeight="100vh">
        <Box as="main" data-content="app">
          <Outlet />
        </Box>
      </Box>
    </RequireAuthUser>
  );
}

export function PublicLayout() {
  return (
    <Box data-layout="public" minHeight="100vh">
      <Outlet />
    </Box>
  );
}
