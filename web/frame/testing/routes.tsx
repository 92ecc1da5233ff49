import { appRoutes, type RouteTables } from '@web/foundation';
import { AppLayout } from '../layout/AppLayout';
import { PublicLayout } from '../layout/PublicLayout';
import { NotFoundPage } from '../errors/NotFoundPage';
import { RouteErrorPage } from '../errors/RouteErrorPage';

function Broken({ failure }: { failure: unknown }): never {
  throw failure;
}

/** The page's two branches with the frame's layouts and a few stand-in screens. */
export function frameRoutes(failure: unknown = new Error('Kit list exploded')) {
  const tables: Partial<RouteTables> = {
    homeRoutes: [{ path: 'home', element: <p>home screen</p> }],
    stockViewRoutes: [{ path: 'stock-view', element: <Broken failure={failure} /> }],
    signInRoutes: [
      {
        path: 'login',
        children: [
          { index: true, element: <p>sign-in screen</p> },
          { path: 'face-scan', element: <p>face scan</p> },
        ],
      },
      { path: 'first-access', element: <p>first access</p> },
    ],
  };
  return appRoutes(tables, {
    appLayout: <AppLayout />,
    publicLayout: <PublicLayout />,
    errorElement: <RouteErrorPage />,
    notFoundPage: <NotFoundPage />,
  });
}
