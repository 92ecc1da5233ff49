import { QueryClient, QueryClientProvider } from '@tanstack/react-query';
import { SessionProvider } from '@web/foundation';
import { StrictMode, type ReactNode } from 'react';
import { RouterProvider } from 'react-router';

type Router = Parameters<typeof RouterProvider>[0]['router'];

/** Every screen runs inside these, from the outside in; the router is the innermost. */
export function AppProviders({ queryClient, router }: { queryClient: QueryClient; router: Router }) {
  return (
    <QueryClientProvider client={queryClient}>
      <SessionProvider>
        <RouterProvider router={router} />
      </SessionProvider>
    </QueryClientProvider>
  );
}

/** The strict development wrapper, unless the kiosk says it runs in production. */
export function DevelopmentWrapper({ environment, children }: { environment?: string; children: ReactNode }) {
  return environment === 'production' ? <>{children}</> : <StrictMode>{children}</StrictMode>;
}

export function createQueryClient(): QueryClient {
  return new QueryClient();
}
