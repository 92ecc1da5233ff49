import { defineConfig } from '@pandacss/dev';
import { conditions, theme } from './web/foundation/ui/theme';

// Styles are extracted when the page is built (styled-system/ is generated, never committed).
export default defineConfig({
  // The toolkit still draws most screens and brings its own reset: a second one would change them.
  preflight: false,
  // Utilities and conditions only: the tokens are the kiosk's own.
  presets: ['@pandacss/preset-base'],
  // The kiosk's components and the areas drawn with them; an area moved off the toolkit joins the list
  // (the lint step refuses a file outside it that imports them).
  include: ['./web/foundation/ui/**/*.{ts,tsx}', './web/signin/**/*.{ts,tsx}'],
  exclude: ['./web/**/*.test.{ts,tsx}'],
  jsxFramework: 'react',
  outdir: 'styled-system',
  conditions: { extend: conditions },
  globalCss: { html: { colorPalette: 'primary' } },
  staticCss: { recipes: '*' },
  theme: { extend: theme },
});
