// Build-time rendering of the kiosk's first screen, so the page shows it before its script has run.
import '@web/foundation/boot';
import { AUTH_USER_KEY, FALLBACK_LANGUAGE, LANGUAGE_KEY, LANGUAGES } from '@web/foundation';
import { renderToString } from 'react-dom/server';
import { createMemoryRouter } from 'react-router';
import { AppProviders, createQueryClient } from './providers';
import { appRoutes } from './routes';

/** The sign-in screen as nobody signed in sees it in the fallback language. */
export function renderSignIn(): string {
  const router = createMemoryRouter(appRoutes(), { initialEntries: ['/login'] });
  return renderToString(<AppProviders queryClient={createQueryClient()} router={router} />);
}

const others = LANGUAGES.filter((language) => language !== FALLBACK_LANGUAGE);

/**
 * A script expression, run in the page before anything is drawn: whether this load shows what
 * `renderSignIn` rendered (the sign-in path, nobody signed in, the fallback language).
 */
export const signInFits =
  `(function(){try{var p=location.pathname;` +
  `return(p==='/'||p==='/login')&&!sessionStorage.getItem(${JSON.stringify(AUTH_USER_KEY)})` +
  `&&${JSON.stringify(others)}.indexOf(localStorage.getItem(${JSON.stringify(LANGUAGE_KEY)}))<0` +
  `}catch(e){return false}})()`;
