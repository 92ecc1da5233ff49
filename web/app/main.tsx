// First, so that a signed-in load fetches its route tables and frame while the rest of the script runs.
import './signedInStart';
// The kiosk has no internet: its typeface ships with the page.
import '@web/foundation/fonts.css';
import '@web/foundation/styles.css';
import '@web/foundation/ui/styles.css';
import { loadedEnvironment, translationReady } from '@web/foundation/boot';
import { hasAuthUser } from '@web/foundation';
import { useEffect, type ReactNode } from 'react';
import { createRoot, hydrateRoot } from 'react-dom/client';
import { takeOverFirstScreen } from './firstScreen';
import { AppProviders, createQueryClient, DevelopmentWrapper } from './providers';
import { createAppRouter } from './routes';
import { startedTables } from './signedInStart';

const container = document.getElementById('root')!;
const queryClient = createQueryClient();
// Nobody signed in at the root means the sign-in screen: start there rather than render the way to it.
if (location.pathname === '/' && !hasAuthUser()) history.replaceState(history.state, '', '/login');
// Someone signed in is shown a signed-in screen: the router starts with its route tables, so that
// screen's code is asked for as the router starts, not once it has taken the tables in and matched
// again. Tables that failed to load are asked for again by the router.
const signedInTables = startedTables?.then((m) => m.featureRoutes).catch(() => undefined);

/** Once the first render is in, the screen built into the page (if any) is the page's own. */
function Rendered({ children }: { children: ReactNode }) {
  useEffect(() => takeOverFirstScreen(container), []);
  return children;
}

// The first screen is drawn in the chosen language, never in the fallback's first.
void Promise.all([translationReady, signedInTables]).then(([, tables]) => {
  const app = (
    <DevelopmentWrapper environment={loadedEnvironment}>
      <Rendered>
        <AppProviders queryClient={queryClient} router={createAppRouter(tables)} />
      </Rendered>
    </DevelopmentWrapper>
  );
  if (container.hasAttribute('data-prerendered')) hydrateRoot(container, app);
  else createRoot(container).render(app);
});
