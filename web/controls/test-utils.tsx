// Renders a control the way the page does: toolkit, server cache and router, Portuguese texts.
import { ChakraProvider } from '@chakra-ui/react';
import { QueryClient, QueryClientProvider } from '@tanstack/react-query';
import { cleanup, render } from '@testing-library/react';
import { afterEach } from 'vitest';
import type { ReactNode } from 'react';
import { MemoryRouter, Route, Routes } from 'react-router';
import { initTranslation, system } from '@web/foundation';
import type { DraftStore } from './drafts/draftStore';

initTranslation({ language: 'pt' });

// jsdom measures nothing; the toolkit's tab indicator only needs the observer to exist.
if (!('ResizeObserver' in window)) {
  Object.defineProperty(window, 'ResizeObserver', {
    configurable: true,
    value: class {
      observe() {}
      unobserve() {}
      disconnect() {}
    },
  });
}
afterEach(cleanup);

export function renderControl(
  ui: ReactNode,
  { path = '/', route = '*', queryClient }: { path?: string; route?: string; queryClient?: QueryClient } = {},
) {
  const client = queryClient ?? new QueryClient({ defaultOptions: { queries: { retry: false } } });
  return {
    queryClient: client,
    ...render(
      <QueryClientProvider client={client}>
        <ChakraProvider value={system}>
          <MemoryRouter initialEntries={[path]}>
            <Routes>
              <Route path={route} element={ui} />
              <Route path="/home" element={<div data-testid="home" />} />
            </Routes>
          </MemoryRouter>
        </ChakraProvider>
      </QueryClientProvider>,
    ),
  };
}

/** A draft store in memory whose operations can be held back, to order them in a test. */
export function memoryDraftStore(entries: Record<string, unknown> = {}) {
  const data = new Map(Object.entries(entries));
  const log: string[] = [];
  let holdDelete: Promise<void> | undefined;
  const store: DraftStore & { data: Map<string, unknown>; log: string[]; holdDeletesUntil(gate: Promise<void>): void } =
    {
      data,
      log,
      holdDeletesUntil: (gate) => (holdDelete = gate),
      async get<V>(key: string) {
        log.push(`get ${key}`);
        return structuredClone(data.get(key)) as V | undefined;
      },
      async set(key, value) {
        log.push(`set ${key}`);
        data.set(key, structuredClone(value));
      },
      async del(key) {
        log.push(`del ${key}`);
        if (holdDelete) await holdDelete;
        data.delete(key);
        log.push(`deleted ${key}`);
      },
    };
  return store;
}

export function deferred<T = void>() {
  let resolve!: (value: T) => void;
  const promise = new Promise<T>((done) => (resolve = done));
  return { promise, resolve };
}
