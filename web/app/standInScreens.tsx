// Test-only: the app's route table with a few plain screens in place of the features'.
import { appRoutes } from './routes';

function Broken({ failure }: { failure: unknown }): never {
  throw failure;
}

export function standInRoutes(failure: unknown = new Error('Kit list exploded')) {
  return appRoutes({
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
  });
}
