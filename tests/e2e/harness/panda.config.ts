import { defineConfig } from '@pandacss/dev';
import page from '../../../panda.config';

// The harness is styled by the page's theme, and the build reads the harness's own screens too.
export default defineConfig({ ...page, include: [...(page.include ?? []), './tests/e2e/harness/**/*.tsx'] });
