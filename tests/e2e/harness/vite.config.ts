import { resolve } from 'node:path';
import react from '@vitejs/plugin-react';
import { defineConfig } from 'vite';

// The controls' test harness: a page of its own, built beside the kiosk's and never shipped in dist/.
const root = resolve(__dirname, '../../..');
export default defineConfig({
  root: __dirname,
  publicDir: resolve(root, 'public'),
  base: '/',
  plugins: [react()],
  resolve: { alias: { '@web': resolve(root, 'web'), '@locales': resolve(root, 'locales') } },
  build: { outDir: resolve(root, 'dist-harness'), emptyOutDir: true, chunkSizeWarningLimit: 8000 },
});
