import { resolve } from 'node:path';
import pandacss from '@pandacss/dev/postcss';
import react from '@vitejs/plugin-react';
import { defineConfig } from 'vite';
import { faceModels } from './scripts/face-models.mjs';
import { iconModules } from './scripts/icon-modules.mjs';
import { startChunk } from './scripts/start-chunks.mjs';
import { staticStyles } from './scripts/static-styles.mjs';

// The layout patterns' static style props become class names here, not in the browser.
const styles = await staticStyles({ root: __dirname });

// The page's entry is web/app/index.html; static files come from public/.
export default defineConfig({
  root: resolve(__dirname, 'web/app'),
  publicDir: resolve(__dirname, 'public'),
  base: '/',
  plugins: [faceModels(), iconModules(), styles.factory, react({ babel: styles.babelOptions }), styles.check],
  resolve: {
    alias: {
      '@web': resolve(__dirname, 'web'),
      '@locales': resolve(__dirname, 'locales'),
      'styled-system': resolve(__dirname, 'styled-system'),
    },
  },
  // Panda writes the style sheet from the classes it finds in the source (web/foundation/ui/styles.css);
  // its plugin is typed against its own copy of PostCSS.
  css: {
    postcss: { plugins: [pandacss({ configPath: resolve(__dirname, 'panda.config.ts'), cwd: __dirname }) as never] },
  },
  build: {
    outDir: resolve(__dirname, 'dist'),
    emptyOutDir: true,
    chunkSizeWarningLimit: 8000,
    rollupOptions: {
      output: { manualChunks: startChunk },
      // The generated style system and the kiosk's components only define things: a screen's script
      // then carries just the parts it draws.
      treeshake: { moduleSideEffects: (id) => !/\/(styled-system|web\/foundation\/ui)\/.*\.m?[jt]sx?$/.test(id) },
    },
  },
});
