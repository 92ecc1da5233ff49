import { availableParallelism } from 'node:os';
import { resolve } from 'node:path';
import react from '@vitejs/plugin-react';
import { defineConfig } from 'vitest/config';

export default defineConfig({
  plugins: [react()],
  resolve: { alias: { '@web': resolve(__dirname, 'web'), '@locales': resolve(__dirname, 'locales') } },
  test: {
    root: __dirname,
    environment: 'jsdom',
    include: ['web/**/*.test.{ts,tsx}', 'locales/**/*.test.ts', 'tests/unit/**/*.test.{ts,mjs}'],
    setupFiles: ['web/testing/setup.ts'],
    css: false,
    // At least two workers: the default, one fewer than the processors, left a third of a
    // two-processor machine idle, as the main process mostly waits.
    maxWorkers: Math.max(2, availableParallelism() - 1),
    // The first import of the page loads every catalogue and the toolkit; slow on a busy machine.
    testTimeout: 30000,
    hookTimeout: 30000,
  },
});
