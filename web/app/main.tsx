// The kiosk has no internet: its typeface ships with the page.
import '@web/foundation/fonts.css';
import '@web/foundation/styles.css';
import { loadedEnvironment, translationReady } from '@web/foundation/boot';
import { hasAuthUser } from '@web/foundation';
import { useEffect, type ReactNode } from 'react';
import { createRoot, hydrateRoot } from 'react-dom/client';
import { AppProviders, createQueryClient, DevelopmentWrapper } from './providers';
import { createAppRouter } from './routes';

const container = document.getElementById('root')!;
const queryClient = createQueryClient();
// Nobody signed in at the root means the sign-in screen: start there rather than render the way to it.
if (location.pathname === '/' && !hasAuthUser()) history.replaceState(history.state, '', '/login');

/** Once the first render is in, the screen built into the page (if any) takes touches and keys. */
function Rendered({ children }: { children: ReactNode }) {
  useEffect(() => {
    container.removeAttribute('inert');
    container.removeAttribute('aria-disabled');
    container.removeAttribute('data-prerendered');
  }, []);
  return children;
}

// The first screen is drawn in the chosen language, never in the fallback's first.
void translationReady.then(() => {
  const app = (
    <DevelopmentWrapper environment={loadedEnvironment}>
      <Rendered>
        <AppProviders queryClient={queryClient} router={createAppRouter()} />
      </Rendered>
    </DevelopmentWrapper>
  );
  if (container.hasAttribute('data-prerendered')) hydrateRoot(container, app);
  else createRoot(container).render(app);
});
