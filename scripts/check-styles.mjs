#!/usr/bin/env node
// Styles are extracted when the page is built, so Panda must find them: a file that draws with the
// kiosk's components (web/foundation/ui) or the generated style system lies where Panda looks (the
// `include` of panda.config.ts), and writes its styles as data Panda can read: literal objects in
// css(), cva() and sva(), and no values built from strings in style props (a run-time value goes
// through a CSS variable). Prints each fault and exits 1 when there is one.
import { readdirSync, readFileSync } from 'node:fs';
import { join, relative } from 'node:path';
import { isCssProperty } from '../styled-system/jsx/is-valid-prop.mjs';

const root = new URL('..', import.meta.url).pathname;
const config = readFileSync(join(root, 'panda.config.ts'), 'utf8');
const include = [...(config.match(/include:\s*\[([^\]]*)\]/)?.[1] ?? '').matchAll(/'\.\/([^'*]+)\/\*\*/g)].map(
  (match) => match[1],
);
if (include.length === 0) throw new Error('panda.config.ts names no folder in `include`');

const files = (dir) =>
  readdirSync(dir, { withFileTypes: true }).flatMap((entry) =>
    entry.isDirectory() ? files(join(dir, entry.name)) : /\.tsx?$/.test(entry.name) ? [join(dir, entry.name)] : [],
  );

const rules = [[/\b(?:css|cva|sva)\(\s*(?![{[)\s])/g, 'css(), cva() and sva() take literal objects']];

const faults = [];
for (const file of files(join(root, 'web'))) {
  const path = relative(root, file);
  if (/\.test\.tsx?$/.test(path)) continue;
  const text = readFileSync(file, 'utf8');
  const usesPanda = /from '(?:styled-system\/|@web\/foundation\/ui)/.test(text);
  const included = include.some((folder) => path.startsWith(`${folder}/`));
  if (usesPanda && !included) faults.push(`${path}: draws with Panda but is not in panda.config.ts \`include\``);
  // A file still on the toolkit is checked once it moves.
  if (!included || !usesPanda) continue;
  for (const [pattern, message] of rules)
    for (const match of text.matchAll(pattern))
      faults.push(`${path}:${text.slice(0, match.index).split('\n').length}: ${message}`);
  for (const match of text.matchAll(/\s([a-zA-Z_]+)=\{\s*`/g))
    if (isCssProperty(match[1]))
      faults.push(
        `${path}:${text.slice(0, match.index).split('\n').length}: the style prop \`${match[1]}\` is built from a string: use a token, a recipe variant or a CSS variable`,
      );
}
for (const fault of faults) console.log(fault);
process.exit(faults.length ? 1 : 0);
