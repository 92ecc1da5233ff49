import { resolve } from 'node:path';
import pandacss from '@pandacss/dev/postcss';
import react from '@vitejs/plugin-react';
import { defineConfig } from 'vite';
import { staticStyles } from '../../../scripts/static-styles.mjs';

// The controls' test harness: a page of its own, built beside the kiosk's and never shipped in dist/.
const root = resolve(__dirname, '../../..');
const styles = await staticStyles({ root });
export default defineConfig({
  root: __dirname,
  publicDir: resolve(root, 'public'),
  base: '/',
  plugins: [styles.factory, react({ babel: styles.babelOptions }), styles.check],
  resolve: {
    alias: {
      '@web': resolve(root, 'web'),
      '@locales': resolve(root, 'locales'),
      'styled-system': resolve(root, 'styled-system'),
    },
  },
  // The page's style sheet, written by Panda from the page's source and the harness's own.
  css: {
    postcss: {
      plugins: [pandacss({ configPath: resolve(__dirname, 'panda.config.ts'), cwd: root }) as never],
    },
  },
  build: { outDir: resolve(root, 'dist-harness'), emptyOutDir: true, chunkSizeWarningLimit: 8000 },
});
