// The page's layers: foundation ← frame ← controls ← features ← app. A feature never imports
// another feature; only the app mounts features. Test helpers (web/testing) are for tests only.
import importX from 'eslint-plugin-import-x';
import reactHooks from 'eslint-plugin-react-hooks';
import { createTypeScriptImportResolver } from 'eslint-import-resolver-typescript';
import tseslint from 'typescript-eslint';

const features = ['signin', 'home', 'inspection', 'registration', 'surgery', 'stock', 'equipment', 'periphery'];
const web = (folder) => `./web/${folder}`;
const tests = ['**/*.test.ts', '**/*.test.tsx'];

// Styles are extracted when the page is built: no toolkit that computes them in the browser.
const styledAtRunTime = [
  {
    group: ['@chakra-ui/*', '@emotion/*'],
    message: 'Draw with @web/foundation/ui and styled-system: their styles are built with the page.',
  },
];

// Each folder and what it may not import.
const zones = [
  { target: web('foundation'), from: [web('frame'), web('controls'), ...features.map(web), web('app')] },
  { target: web('frame'), from: [web('controls'), ...features.map(web), web('app')] },
  { target: web('controls'), from: [...features.map(web), web('app')] },
  ...features.map((feature) => ({
    target: web(feature),
    from: [...features.filter((other) => other !== feature).map(web), web('app')],
    message:
      'A feature does not import another feature: shared pieces go to the controls or the frame, wiring to web/app.',
  })),
];

export default tseslint.config(
  {
    ignores: [
      'dist/**',
      'dist-harness/**',
      'build/**',
      'build-*/**',
      'node_modules/**',
      'public/**',
      'test-results/**',
    ],
  },
  {
    files: ['web/**/*.{ts,tsx}', 'tests/e2e/harness/**/*.{ts,tsx}'],
    languageOptions: { parser: tseslint.parser, parserOptions: { ecmaFeatures: { jsx: true } } },
    plugins: { 'import-x': importX, 'react-hooks': reactHooks, '@typescript-eslint': tseslint.plugin },
    settings: {
      ...importX.flatConfigs.typescript.settings,
      'import-x/resolver': undefined,
      'import-x/resolver-next': [createTypeScriptImportResolver({ project: './tsconfig.json' })],
    },
    rules: {
      'import-x/no-restricted-paths': ['error', { zones }],
      'import-x/no-cycle': ['error', { ignoreExternal: true }],
      'import-x/no-unresolved': 'error',
      'react-hooks/rules-of-hooks': 'error',
      'react-hooks/exhaustive-deps': 'error',
    },
  },
  {
    // Only tests import the test helpers.
    files: ['web/**/*.{ts,tsx}'],
    ignores: [...tests, 'web/testing/**', 'web/app/standInScreens.tsx'],
    rules: {
      'no-restricted-imports': [
        'error',
        {
          patterns: [
            { group: ['@web/testing', '@web/testing/*', '**/testing/*'], message: 'Test helpers are for tests.' },
            ...styledAtRunTime,
          ],
        },
      ],
    },
  },
  {
    // Tests and the test helpers: the same refusal of the old style system, without the one of helpers.
    files: [...tests, 'web/testing/**', 'web/app/standInScreens.tsx', 'tests/e2e/harness/**/*.{ts,tsx}'],
    rules: { 'no-restricted-imports': ['error', { patterns: styledAtRunTime }] },
  },
  {
    // The test helpers may reach the app's providers; tests may reach across layers to set up a page.
    files: [...tests, 'web/testing/**'],
    rules: { 'import-x/no-restricted-paths': 'off' },
  },
);
