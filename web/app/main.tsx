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
import { createAppRouter, loadSignedInBranch } from './routes';

const container = document.getElementById('root')!;
const queryClient = createQueryClient();
// Nobody signed in at the root means the sign-in screen: start there rather than render the way to it.
if (location.pathname === '/' && !hasAuthUser()) history.replaceState(history.state, '', '/login');
// Someone signed in is shown a signed-in screen: its route tables load beside the texts.
if (hasAuthUser()) void loadSignedInBranch().catch(() => undefined);

/** Once the first render is in, the screen built into the page (if any) is the page's own. */
function Rendered({ children }: { children: ReactNode }) {
  useEffect(() => takeOverFirstScreen(container), []);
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
