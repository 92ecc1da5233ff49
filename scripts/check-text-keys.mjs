#!/usr/bin/env node
// Every literal text key that the page asks for must resolve in each language (or in Portuguese, the
// fall-back), as a text, a counted form or an inner node, so that no screen ever shows a raw key.
import { readdirSync, readFileSync, statSync } from 'node:fs';
import { join, relative, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';

const LANGUAGES = ['pt', 'es', 'en'];
const FALLBACK = 'pt';
const COUNT_FORMS = ['_zero', '_one', '_other'];

// Asked for on purpose without a text: the path shows as is, or, inserted into another text,
// is turned into the label of the same name by the value formatter.
export const KEYS_WITHOUT_TEXT = new Set([
  'common:batch',
  'common:input',
  'common:items',
  'common:materials',
  'common:output',
  'common:selectDate',
  'entity:material',
  'error:errorLoadingData',
  'label:batchCreatedAt',
  'label:qrCode',
  'plural:entity',
  'plural:items',
  'plural:kits',
  'plural:materials',
  'plural:noneKitOrItemSeparated',
  'qrcode:alreadyExistsWithKit',
  'validation:unitRequired',
]);

// A literal first argument (or both literal arguments) of the calls that take text keys.
const STRING = String.raw`(?:'((?:[^'\\\n]|\\.)*)'|"((?:[^"\\\n]|\\.)*)"|\x60((?:[^\x60\\$]|\\.)*)\x60)`;
const PATTERNS = [
  { re: new RegExp(String.raw`(?<![\w.$])(?:T|t|i18n\.t)(?:<[^>()]*>)?\(\s*${STRING}`, 'g'), args: 1 },
  { re: new RegExp(String.raw`\bi18nKey=\{?\s*${STRING}`, 'g'), args: 1 },
  { re: new RegExp(String.raw`\b(?:countText|selectTypePlaceholder)\(\s*${STRING}\s*,\s*${STRING}`, 'g'), args: 2 },
];

export function loadCatalogues(localesDir) {
  const catalogues = {};
  for (const language of LANGUAGES) {
    catalogues[language] = {};
    for (const file of readdirSync(join(localesDir, language))) {
      if (!file.endsWith('.json')) continue;
      catalogues[language][file.slice(0, -5)] = JSON.parse(readFileSync(join(localesDir, language, file), 'utf8'));
    }
  }
  return catalogues;
}

function lookUp(tree, levels) {
  let node = tree;
  for (const level of levels) {
    if (node === null || typeof node !== 'object' || !Object.hasOwn(node, level)) return undefined;
    node = node[level];
  }
  return node;
}

/** True when the key resolves in the language: the text itself, a counted form of it, or an inner node. */
function resolvesIn(catalogue, key) {
  const colon = key.indexOf(':');
  const namespace = colon < 0 ? 'common' : key.slice(0, colon);
  const path = colon < 0 ? key : key.slice(colon + 1);
  const tree = catalogue[namespace];
  if (tree === undefined || path === '') return false;
  const levels = path.split(/[:.]/);
  if (lookUp(tree, levels) !== undefined) return true;
  const last = levels.length - 1;
  return COUNT_FORMS.some((form) => lookUp(tree, [...levels.slice(0, last), levels[last] + form]) !== undefined);
}

export function keyIsPresent(catalogues, key) {
  return LANGUAGES.every((l) => resolvesIn(catalogues[l], key) || resolvesIn(catalogues[FALLBACK], key));
}

function sourceFiles(dir) {
  const found = [];
  for (const name of readdirSync(dir)) {
    const path = join(dir, name);
    if (statSync(path).isDirectory()) found.push(...sourceFiles(path));
    else if (/\.(ts|tsx|js|jsx)$/.test(name) && !/\.test\.[jt]sx?$/.test(name)) found.push(path);
  }
  return found;
}

export function usedKeys(source) {
  const keys = [];
  for (const { re, args } of PATTERNS) {
    for (const match of source.matchAll(re)) {
      const values = [];
      for (let i = 0; i < args; i++) values.push(match[1 + i * 3] ?? match[2 + i * 3] ?? match[3 + i * 3]);
      const line = source.slice(0, match.index).split('\n').length;
      for (const key of values) if (key !== undefined) keys.push({ key, line });
    }
  }
  return keys;
}

/** Literal keys under webDir that do not resolve, as "file:line key". */
export function missingTextKeys(webDir, localesDir) {
  const catalogues = loadCatalogues(localesDir);
  const missing = [];
  let checked = 0;
  for (const file of sourceFiles(webDir)) {
    const keys = usedKeys(readFileSync(file, 'utf8')).sort((a, b) => a.line - b.line);
    for (const { key, line } of keys) {
      checked++;
      if (KEYS_WITHOUT_TEXT.has(key) || keyIsPresent(catalogues, key)) continue;
      missing.push(`${relative(process.cwd(), file)}:${line} ${key}`);
    }
  }
  return { checked, missing };
}

if (process.argv[1] && resolve(process.argv[1]) === fileURLToPath(import.meta.url)) {
  const root = resolve(fileURLToPath(import.meta.url), '../..');
  const { checked, missing } = missingTextKeys(join(root, 'web'), join(root, 'locales'));
  if (missing.length > 0) {
    console.error(`Text keys without a text (${missing.length}):`);
    for (const entry of missing) console.error(`  ${entry}`);
    process.exit(1);
  }
  console.log(`check-text-keys: ${checked} literal text keys, all present`);
}
