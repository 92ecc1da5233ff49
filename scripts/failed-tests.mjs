// Names every failed test of a ./test.sh run, with the first line of its message, so that the last
// lines of the run's output (all a CI log may keep) say what failed.
import { existsSync, readFileSync } from 'node:fs';
import { join } from 'node:path';

const out = process.argv[2] ?? 'test-results';
const read = (name) => (existsSync(join(out, name)) ? readFileSync(join(out, name), 'utf8') : null);
const firstLine = (text) =>
  String(text ?? '')
    .replace(/\u001b\[[0-9;]*m/g, '')
    .split('\n')
    .map((line) => line.trim())
    .find(Boolean)
    ?.slice(0, 200) ?? '';
const failed = [];

const native = read('native.xml');
if (native) {
  for (const [, attributes, body] of native.matchAll(/<testcase\b([^>]*)>([\s\S]*?)<\/testcase>/g)) {
    if (!/status="fail"/.test(attributes) && !/<failure\b/.test(body)) continue;
    const name = /name="([^"]*)"/.exec(attributes)?.[1];
    const message = /<failure\b[^>]*message="([^"]*)"/.exec(body)?.[1];
    failed.push(`native: ${name}${message ? ` (${firstLine(message)})` : ''}`);
  }
}

const fuzz = read('fuzz.txt');
for (const line of fuzz?.split('\n') ?? []) if (/^fuzz \S+: FAILED/.test(line)) failed.push(line);

const unit = read('unit.json');
if (unit) {
  for (const file of JSON.parse(unit).testResults) {
    const path = file.name.replace(/^.*?\/(web|locales|tests)\//, '$1/');
    if (file.status === 'failed' && file.assertionResults.length === 0)
      failed.push(`unit: ${path} did not load (${firstLine(file.message)})`);
    for (const test of file.assertionResults)
      if (test.status === 'failed')
        failed.push(`unit: ${path} › ${test.fullName} (${firstLine(test.failureMessages?.[0])})`);
  }
}

const e2e = read('e2e.json');
if (e2e) {
  const walk = (suite, outer) => {
    const titles = suite.title && !/\.[cm]?[jt]s$/.test(suite.title) ? [...outer, suite.title] : outer;
    for (const spec of suite.specs ?? [])
      for (const test of spec.tests ?? [])
        if (test.status === 'unexpected') {
          const error = test.results?.at(-1)?.error?.message;
          failed.push(`e2e: ${spec.file}:${spec.line} › ${[...titles, spec.title].join(' › ')} (${firstLine(error)})`);
        }
    for (const child of suite.suites ?? []) walk(child, titles);
  };
  for (const suite of JSON.parse(e2e).suites ?? []) walk(suite, []);
}

for (const line of failed) console.log(`failed: ${line}`);
