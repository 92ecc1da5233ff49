// The kiosk has no internet: its typeface ships with the page.
import '@fontsource/inter/latin-400.css';
import '@fontsource/inter/latin-500.css';
import '@fontsource/inter/latin-600.css';
import '@fontsource/inter/latin-700.css';
import './styles.css';
import { loadedEnvironment } from './boot';
import { createRoot } from 'react-dom/client';
import { appRouter } from './app-routes';
import { AppProviders, createQueryClient, DevelopmentWrapper } from './providers';

const queryClient = createQueryClient();

createRoot(document.getElementById('root')!).render(
  <DevelopmentWrapper environment={loadedEnvironment}>
    <AppProviders queryClient={queryClient} router={appRouter} />
  </DevelopmentWrapper>,
);
