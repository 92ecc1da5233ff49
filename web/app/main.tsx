// The kiosk has no internet: its typeface ships with the page.
import '@fontsource/inter/latin-400.css';
import '@fontsource/inter/latin-500.css';
import '@fontsource/inter/latin-600.css';
import '@fontsource/inter/latin-700.css';
import '@web/foundation/styles.css';
import { loadedEnvironment, translationReady } from '@web/foundation/boot';
import { createRoot } from 'react-dom/client';
import { AppProviders, createQueryClient, DevelopmentWrapper } from './providers';
import { createAppRouter } from './routes';

const queryClient = createQueryClient();

// The first screen is drawn in the chosen language, never in the fallback's first.
void translationReady.then(() =>
  createRoot(document.getElementById('root')!).render(
    <DevelopmentWrapper environment={loadedEnvironment}>
      <AppProviders queryClient={queryClient} router={createAppRouter()} />
    </DevelopmentWrapper>,
  ),
);
