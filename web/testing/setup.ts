// The one setup of every page unit test: jsdom's missing pieces, the texts, the clean-up and the wait.
import '@testing-library/jest-dom/vitest';
import 'fake-indexeddb/auto';
import { notifyManager } from '@tanstack/react-query';
import { cleanup, configure } from '@testing-library/react';
import { afterEach, vi } from 'vitest';
import { initTranslation, resourcesFromModules } from '@web/foundation/i18n';
// A signed-in page loads the idle sign-out beside its settings; here it is in from the start, so a
// test's fake clock never waits for that script before the settings are combined.
import '@web/foundation/idleSignOut';
import { enUS } from 'date-fns/locale/en-US';
import { ptBR } from 'date-fns/locale/pt-BR';
import { es } from 'date-fns/locale/es';

// Every language at once: tests switch language without waiting for a script.
initTranslation({
  language: 'pt',
  resources: resourcesFromModules(import.meta.glob('../../locales/*/*.json', { eager: true })),
  dateLocales: { pt: ptBR, en: enUS, es },
});

// Answers from the test server cross real sockets or a loaded machine: wait longer than one second.
configure({ asyncUtilTimeout: 5000 });

// The cache hands results to the screen through zero-delay timers, which a fake-timer advance
// can leave behind; deliver them at once instead.
notifyManager.setScheduler((callback) => callback());

// jsdom measures nothing; the toolkit's popovers and tab indicator only need the observer to exist.
globalThis.ResizeObserver ??= class {
  observe() {}
  unobserve() {}
  disconnect() {}
} as unknown as typeof ResizeObserver;

// jsdom only reports that it cannot scroll (files that run in plain Node have no window).
if (typeof window !== 'undefined') window.scrollTo = (() => undefined) as typeof window.scrollTo;

// Vitest runs without globals, so Testing Library cannot unmount on its own between tests.
afterEach(() => {
  cleanup();
  vi.unstubAllGlobals();
  if (typeof window !== 'undefined') delete window.__quarnBridge;
});
