// Boots like the kiosk (stored language, date locale) and shows one control screen per route.
import { translationReady } from './boot';
import { system } from '@web/foundation';
import '@web/foundation/ui/styles.css';

import { ChakraProvider } from '@chakra-ui/react';
import { QueryClient, QueryClientProvider } from '@tanstack/react-query';
import { createRoot } from 'react-dom/client';
import { createBrowserRouter, RouterProvider } from 'react-router';
import { harnessRoutes } from './screens';

const queryClient = new QueryClient({ defaultOptions: { queries: { retry: false } } });
const router = createBrowserRouter(harnessRoutes);

void translationReady.then(() =>
  createRoot(document.getElementById('root')!).render(
    <QueryClientProvider client={queryClient}>
      {/* The frame's buttons and dialogs, which the harness's screens show, still draw with the toolkit. */}
      <ChakraProvider value={system}>
        <RouterProvider router={router} />
      </ChakraProvider>
    </QueryClientProvider>,
  ),
);
