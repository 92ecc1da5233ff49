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
