#!/usr/bin/env node
// How much of a CPU profile (profile.mjs --out) the generated style system took, and for whom: each
// sample in a function of styled-system/ is put on the page's function that called it (a `css()` at
// render), or else on the outermost style-system function React called (a pattern's component such
// as `Flex`, or `StyledComponent` for a styled element or a recipe's part). Needs source maps:
//   npx vite build --minify false --sourcemap --outDir /tmp/dist-profile
//   node tools/speed-bench/profile.mjs type:/edit/kit/1 --dist /tmp/dist-profile --out /tmp/p.cpuprofile
//   node tools/speed-bench/style-time.mjs /tmp/p.cpuprofile --dist /tmp/dist-profile [--top 25]
import { existsSync, readFileSync } from 'node:fs';
import { join } from 'node:path';
import { parseArgs } from 'node:util';
import { SourceMapConsumer } from 'source-map-js';

const { values, positionals } = parseArgs({
  allowPositionals: true,
  options: { dist: { type: 'string' }, top: { type: 'string', default: '25' } },
});
const profile = JSON.parse(readFileSync(positionals[0], 'utf8'));
const maps = new Map();
/** The source file and function a frame's function comes from, or null for the browser's own code. */
function sourceOf({ url, lineNumber, columnNumber, functionName }) {
  const path = url && new URL(url).pathname;
  if (!path?.endsWith('.js')) return null;
  if (!maps.has(path)) {
    const file = join(values.dist, `${path}.map`);
    maps.set(path, existsSync(file) ? new SourceMapConsumer(JSON.parse(readFileSync(file, 'utf8'))) : null);
  }
  const map = maps.get(path);
  const at = lineNumber >= 0 ? map?.originalPositionFor({ line: lineNumber + 1, column: columnNumber }) : null;
  const source = at?.source?.replace(/^(\.\.\/)+/, '') ?? path;
  return { source, name: `${functionName || '(anonymous)'} ${source}:${at?.line ?? lineNumber + 1}` };
}

const byId = new Map(profile.nodes.map((node) => [node.id, node]));
const parent = new Map();
for (const node of profile.nodes) for (const child of node.children ?? []) parent.set(child, node.id);
const frames = new Map();
const frameOf = (id) => {
  if (!frames.has(id)) frames.set(id, sourceOf(byId.get(id).callFrame));
  return frames.get(id);
};
const isStyleSystem = (frame) => frame?.source.includes('styled-system/');
const isPage = (frame) => frame && !isStyleSystem(frame) && !frame.source.includes('node_modules/');

let all = 0;
let styles = 0;
const callers = new Map();
const inside = new Map();
profile.samples.forEach((id, index) => {
  const time = (profile.timeDeltas[index] ?? 0) / 1000;
  all += time;
  const frame = frameOf(id);
  if (!isStyleSystem(frame)) return;
  styles += time;
  inside.set(frame.name, (inside.get(frame.name) ?? 0) + time);
  let outer = id;
  let at = parent.get(id);
  while (at !== undefined && isStyleSystem(frameOf(at))) [outer, at] = [at, parent.get(at)];
  const caller = at !== undefined && isPage(frameOf(at)) ? frameOf(at).name : `React → ${frameOf(outer).name}`;
  callers.set(caller, (callers.get(caller) ?? 0) + time);
});

const top = Number(values.top);
const list = (map) =>
  [...map]
    .sort((a, b) => b[1] - a[1])
    .slice(0, top)
    .map(([name, time]) => `${time.toFixed(1).padStart(8)} ms  ${name}`)
    .join('\n');
console.log(
  `samples ${all.toFixed(0)} ms, in styled-system/ ${styles.toFixed(1)} ms (${((100 * styles) / all).toFixed(1)} %)`,
);
console.log(`-- by function of styled-system/\n${list(inside)}`);
console.log(`-- by caller\n${list(callers)}`);
