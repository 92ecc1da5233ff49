// The route tables of the screen subsystems; each joins here as its folder lands.
import { AppLayout, NotFoundPage, PublicLayout, RouteErrorPage } from '@web/frame';
import { dashboardRoutes, homeRoutes } from '@web/home/routes';
import { signInRoutes } from '@web/signin';
import { createAppRouter, type RouteLayouts, type RouteTables } from './routes';

// e.g. `import { homeRoutes } from '@web/home/routes';` and `{ homeRoutes, ... }` below.
export const routeTables: Partial<RouteTables> = { signInRoutes, homeRoutes, dashboardRoutes };

export const frameLayouts: RouteLayouts = {
  appLayout: <AppLayout />,
  publicLayout: <PublicLayout />,
  errorElement: <RouteErrorPage />,
  notFoundPage: <NotFoundPage />,
};

export const appRouter = createAppRouter(routeTables, frameLayouts);
