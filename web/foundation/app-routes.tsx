// The route tables of the screen subsystems; each joins here as its folder lands.
import { createAppRouter, type RouteTables } from './routes';

// e.g. `import { homeRoutes } from '@web/home/routes';` and `{ homeRoutes, ... }` below.
export const routeTables: Partial<RouteTables> = {};

export const appRouter = createAppRouter(routeTables);
