import { defineConfig } from '@pandacss/dev';
import { conditions, palettes, patterns, theme } from './web/foundation/ui/theme';
import { globalCss } from './web/foundation/ui/theme/global';

// Styles are extracted when the page is built (styled-system/ is generated, never committed).
export default defineConfig({
  // The toolkit still draws most screens and brings its own reset: a second one would change them.
  preflight: false,
  // Utilities and conditions only: the tokens are the kiosk's own.
  presets: ['@pandacss/preset-base'],
  // The whole page: areas move off the toolkit one by one, and each moved file is read where it lies.
  include: ['./web/**/*.{ts,tsx}'],
  exclude: ['./web/**/*.test.{ts,tsx}'],
  jsxFramework: 'react',
  outdir: 'styled-system',
  conditions: { extend: conditions },
  patterns: { extend: patterns },
  globalCss,
  staticCss: {
    recipes: '*',
    // Screens take a status's palette from the server's data (a badge, an avatar's colour).
    css: [{ properties: { colorPalette: [...palettes] } }],
  },
  theme: { extend: theme },
});
