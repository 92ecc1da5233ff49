import { availableParallelism } from 'node:os';
import { resolve } from 'node:path';
import react from '@vitejs/plugin-react';
import { defineConfig } from 'vitest/config';
import { staticStyles } from './scripts/static-styles.mjs';

// The page's code as the build has it: layout patterns with static style props are plain elements.
const styles = await staticStyles({ root: __dirname });

export default defineConfig({
  plugins: [styles.factory, react({ babel: styles.babelOptions })],
  resolve: {
    alias: {
      '@web': resolve(__dirname, 'web'),
      '@locales': resolve(__dirname, 'locales'),
      'styled-system': resolve(__dirname, 'styled-system'),
    },
  },
  test: {
    root: __dirname,
    environment: 'jsdom',
    include: ['web/**/*.test.{ts,tsx}', 'locales/**/*.test.ts', 'tests/unit/**/*.test.{ts,mjs}'],
    setupFiles: ['web/testing/setup.ts'],
    css: false,
    // Each test file still gets a fresh context of its own, but in a worker that stays: starting a
    // process per file and loading the toolkit into it was over half the unit tests' time.
    pool: 'vmForks',
    // A worker that keeps contexts grows; recycle it before it holds much of a small machine.
    poolOptions: { vmForks: { memoryLimit: '1GB' } },
    // The chart's CommonJS build requires an ES module, which a VM context cannot: it is bundled
    // once for the tests instead, not transformed again in every file that shows a chart.
    deps: { optimizer: { web: { enabled: true, include: ['recharts'] } } },
    // At least two workers: the default, one fewer than the processors, left a third of a
    // two-processor machine idle, as the main process mostly waits.
    maxWorkers: Math.max(2, availableParallelism() - 1),
    // The first import of the page loads every catalogue and the toolkit; slow on a busy machine.
    testTimeout: 30000,
    hookTimeout: 30000,
  },
});
