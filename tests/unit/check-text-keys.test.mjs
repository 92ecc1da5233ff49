// The text-key check over a small page folder and catalogue of its own.
import { mkdtempSync, mkdirSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { afterAll, describe, expect, it } from 'vitest';
import { missingTextKeys } from '../../scripts/check-text-keys.mjs';

const root = mkdtempSync(join(tmpdir(), 'text-keys-'));
afterAll(() => rmSync(root, { recursive: true, force: true }));

function write(path, content) {
  mkdirSync(join(root, path, '..'), { recursive: true });
  writeFileSync(join(root, path), typeof content === 'string' ? content : JSON.stringify(content));
}

write('locales/pt/common.json', { step: 'Etapa', only: 'Só pt' });
write('locales/es/common.json', { step: 'Paso' });
write('locales/en/common.json', { step: 'Step', onlyEn: 'Only en' });
write('locales/pt/plural.json', { kit_one: 'Kit', kit_other: 'Kits' });
write('locales/es/plural.json', {});
write('locales/en/plural.json', {});
write('locales/pt/scale.json', { checkSensor: { title: 'Conferindo', message: 'Aguarde' } });
write('locales/es/scale.json', {});
write('locales/en/scale.json', {});
write(
  'web/home/Screen.tsx',
  [
    "const a = T('step');",
    "const b = T('plural:kit', { count: 2 });",
    "const c = T<object>('scale:checkSensor');",
    "const d = T('scale:checkSensor.title');",
    "const e = T('common:only');",
    'const f = <RichText i18nKey="scale:checkSensor:missing" />;',
    "const g = T('onlyEn');",
    "const h = countText('plural:kit', 'entity:kit', 2);",
    'const i = T(`tab:${name}`);',
    "const j = T('common:items');",
  ].join('\n'),
);
write('web/home/Screen.test.tsx', "T('not:checked')");

describe('check-text-keys', () => {
  it('accepts texts, counted forms, inner nodes, Portuguese fall-backs and the keys asked for without a text', () => {
    const { checked, missing } = missingTextKeys(join(root, 'web'), join(root, 'locales'));
    expect(checked).toBe(10);
    expect(missing.map((m) => m.replace(/^.*Screen\.tsx/, 'Screen.tsx'))).toEqual([
      'Screen.tsx:6 scale:checkSensor:missing',
      'Screen.tsx:7 onlyEn',
      'Screen.tsx:8 entity:kit',
    ]);
  });
});
