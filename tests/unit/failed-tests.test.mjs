// The names of the failed tests at the end of a run, from the reports each suite leaves behind.
import { execFileSync } from 'node:child_process';
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { afterAll, describe, expect, it } from 'vitest';

const script = join(__dirname, '../../scripts/failed-tests.mjs');
const folders = [];
afterAll(() => folders.forEach((folder) => rmSync(folder, { recursive: true, force: true })));

function failedOf(reports) {
  const folder = mkdtempSync(join(tmpdir(), 'failed-tests-'));
  folders.push(folder);
  for (const [name, content] of Object.entries(reports))
    writeFileSync(join(folder, name), typeof content === 'string' ? content : JSON.stringify(content));
  return execFileSync('node', [script, folder], { encoding: 'utf8' }).split('\n').filter(Boolean);
}

const native = `<testsuite tests="2" failures="1">
  <testcase name="Scale.Passes" status="run"><system-out>ok</system-out></testcase>
  <testcase name="Scale.TimesOut" status="fail"><failure message="Timeout"/><system-out>x</system-out></testcase>
</testsuite>`;
const unit = {
  testResults: [
    {
      name: '/clone/web/stock/flow.test.tsx',
      status: 'failed',
      assertionResults: [
        {
          fullName: 'output confirms once',
          status: 'failed',
          failureMessages: ['\u001b[31mAssertionError: 1 != 2\u001b[39m\n at x'],
        },
        { fullName: 'output passes', status: 'passed', failureMessages: [] },
      ],
    },
    { name: '/clone/web/broken.test.ts', status: 'failed', message: 'SyntaxError: nope\nmore', assertionResults: [] },
  ],
};
const e2e = {
  suites: [
    {
      title: 'stock.spec.ts',
      specs: [{ file: 'stock.spec.ts', line: 3, title: 'alone', tests: [{ status: 'expected', results: [] }] }],
      suites: [
        {
          title: 'the output',
          specs: [
            {
              file: 'stock.spec.ts',
              line: 9,
              title: 'prints',
              tests: [{ status: 'unexpected', results: [{ error: { message: 'Test timeout of 30000ms exceeded.' } }] }],
            },
            { file: 'stock.spec.ts', line: 20, title: 'retried', tests: [{ status: 'flaky', results: [] }] },
          ],
        },
      ],
    },
  ],
};

describe('the failed tests named at the end of a run', () => {
  it.each([
    ['nothing failed', { 'native.xml': '<testsuite tests="1"><testcase name="A.B" status="run"/></testsuite>' }, []],
    ['no report at all', {}, []],
    ['a native test', { 'native.xml': native }, ['failed: native: Scale.TimesOut (Timeout)']],
    [
      'a fuzz target',
      {
        'fuzz.txt': 'fuzz picture: passed (3 runs)\nfuzz scale_reply: FAILED (exit 1), see a.log\n1 passed, 1 failed\n',
      },
      ['failed: fuzz scale_reply: FAILED (exit 1), see a.log'],
    ],
    [
      'a unit test and a test file that did not load',
      { 'unit.json': unit },
      [
        'failed: unit: web/stock/flow.test.tsx › output confirms once (AssertionError: 1 != 2)',
        'failed: unit: web/broken.test.ts did not load (SyntaxError: nope)',
      ],
    ],
    [
      'a Chromium spec inside its group; a flaky one passes',
      { 'e2e.json': e2e },
      ['failed: e2e: stock.spec.ts:9 › the output › prints (Test timeout of 30000ms exceeded.)'],
    ],
  ])('%s', (_name, reports, expected) => {
    expect(failedOf(reports)).toEqual(expected);
  });
});
