import { availableParallelism } from 'node:os';
import { defineConfig } from '@playwright/test';
import { baseChromiumFlags, chromiumPath } from './tests/e2e/support/chromium-flags.mjs';

// Debian's Chromium, never a downloaded browser. Playwright gives every launch a fresh
// temporary user-data folder of its own.
export const chromiumFlags = [
  ...baseChromiumFlags,
  // A test's page shares the renderer of the page its worker keeps open (tests/e2e/fixtures.ts).
  '--process-per-site',
];

export default defineConfig({
  testDir: 'tests/e2e',
  testMatch: '**/*.spec.ts',
  // The real-window screens run under CTest (label "screens"), which names the kiosk program.
  testIgnore: process.env.QUARN_WINDOW_PROGRAM ? [] : ['**/screens/window.spec.ts'],
  outputDir: 'test-results/e2e-artifacts',
  timeout: 30_000,
  expect: { timeout: 5_000 },
  fullyParallel: true,
  // One browser per processor, at most four: more browsers than processors starve each other.
  workers: process.env.CI ? 2 : Math.max(1, Math.min(4, availableParallelism())),
  retries: 0,
  reporter: 'list',
  use: {
    browserName: 'chromium',
    headless: true,
    launchOptions: { executablePath: chromiumPath, args: chromiumFlags },
    trace: 'off',
    screenshot: 'off',
  },
});
