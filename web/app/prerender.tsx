// Build-time rendering of the kiosk's first screen, so the page shows it before its script has run.
import '@web/foundation/boot';
import { renderToString } from 'react-dom/server';
import { createMemoryRouter } from 'react-router';
import { AppProviders, createQueryClient } from './providers';
import { appRoutes } from './routes';

/** The sign-in screen as nobody signed in sees it in the fallback language. */
export function renderSignIn(): string {
  const router = createMemoryRouter(appRoutes(), { initialEntries: ['/login'] });
  return renderToString(<AppProviders queryClient={createQueryClient()} router={router} />);
}
