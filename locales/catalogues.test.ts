// The shape of the bundled catalogues: what every language must hold, and what only some do.
import { describe, expect, it } from 'vitest';

type Tree = { [key: string]: unknown };
const LANGUAGES = ['pt', 'es', 'en'] as const;
type Language = (typeof LANGUAGES)[number];

const files = import.meta.glob<Tree>('./*/*.json', { eager: true, import: 'default' });
const catalogues: Record<string, Record<string, Tree>> = {};
for (const [path, tree] of Object.entries(files)) {
  const [, language, namespace] = /^\.\/([^/]+)\/([^/]+)\.json$/.exec(path)!;
  (catalogues[language] ??= {})[namespace] = tree;
}

/** Every leaf text with its path, array elements by index. */
function leaves(node: unknown, path = ''): [string, string][] {
  if (typeof node === 'string') return [[path, node]];
  const entries = Array.isArray(node) ? node.map((v, i) => [String(i), v] as const) : Object.entries(node as Tree);
  return entries.flatMap(([k, v]) => leaves(v, path ? `${path}.${k}` : k));
}

const keyCounts: Record<string, [number, number, number]> = {
  common: [141, 140, 140], entity: [7, 7, 7], action: [65, 64, 65], placeholder: [38, 38, 38],
  label: [132, 132, 132], plural: [120, 118, 118], validation: [18, 18, 18], error: [18, 17, 17],
  response: [3, 3, 3], success: [61, 61, 61], auth: [16, 16, 16], language: [3, 3, 3], menu: [87, 87, 87],
  sidebar: [31, 31, 31], dashboard: [15, 15, 15], tab: [13, 13, 13], qrcode: [92, 89, 87],
  inspection: [29, 29, 29], scale: [14, 14, 14], step: [35, 35, 35], register: [7, 7, 7],
  surgery: [51, 51, 51], container: [21, 19, 21], 'purge-cme': [8, 8, 8], equipment: [42, 42, 42],
  calendar: [14, 14, 14], compliance: [81, 81, 81], marbeck: [2, 2, 2],
};

describe('catalogue files', () => {
  it('has the same 28 namespaces in every language', () => {
    for (const language of LANGUAGES) {
      expect(Object.keys(catalogues[language]).sort()).toEqual(Object.keys(keyCounts).sort());
    }
  });

  it.each(Object.entries(keyCounts))('%s holds its number of texts in pt, es and en', (namespace, counts) => {
    expect(LANGUAGES.map((l) => leaves(catalogues[l][namespace]).length)).toEqual(counts);
  });

  it('uses key names without blanks or sentence punctuation', () => {
    for (const language of LANGUAGES) {
      for (const [namespace, tree] of Object.entries(catalogues[language])) {
        const bad = leaves(tree).filter(([path]) => /[\s,?!;]/.test(path)).map(([p]) => `${namespace}:${p}`);
        expect(bad).toEqual([]);
      }
    }
  });

  it('gives pt 54 _other, 53 _one and 17 _zero forms', () => {
    const all = Object.values(catalogues.pt).flatMap((tree) => leaves(tree).map(([path]) => path));
    const count = (suffix: string) => all.filter((p) => p.endsWith(suffix)).length;
    expect([count('_other'), count('_one'), count('_zero')]).toEqual([54, 53, 17]);
  });
});

describe('texts of one key across languages', () => {
  const byKey = new Map<string, Partial<Record<Language, string>>>();
  for (const language of LANGUAGES) {
    for (const [namespace, tree] of Object.entries(catalogues[language])) {
      for (const [path, text] of leaves(tree)) {
        const key = `${namespace}:${path}`;
        byKey.set(key, { ...byKey.get(key), [language]: text });
      }
    }
  }
  const placeholders = (text: string) => [...text.matchAll(/\{\{[^}]*\}\}/g)].map((m) => m[0]).sort();
  const boldSpans = (text: string) => [text.split('<bold>').length - 1, text.split('</bold>').length - 1];
  // Portuguese builds the participle ending from the article; its Portuguese text ignores the entity.
  const ownWording = new Set(['common:alreadyStarted', 'common:noItemLinked']);

  it('carry the same placeholders in every language', () => {
    const differing = [...byKey]
      .filter(([key]) => !ownWording.has(key))
      .filter(([, texts]) => new Set(Object.values(texts).map((t) => placeholders(t).join())).size > 1)
      .map(([key]) => key);
    expect(differing).toEqual([]);
  });

  it.each([
    ['common:alreadyStarted', 'pt', ['{{label}}', '{{suffix}}']],
    ['common:alreadyStarted', 'es', ['{{label}}']],
    ['common:noItemLinked', 'pt', []],
    ['common:noItemLinked', 'en', ['{{entity}}']],
  ] as const)('%s in %s has its own placeholders', (key, language, expected) => {
    expect(placeholders(byKey.get(key)![language]!)).toEqual(expected);
  });

  it('carry the same balanced <bold> spans in every language, 22 in 15 keys', () => {
    for (const language of LANGUAGES) {
      const withBold = [...byKey].filter(([, texts]) => texts[language]?.includes('<bold>'));
      expect(withBold.length).toBe(15);
      expect(withBold.reduce((n, [, texts]) => n + boldSpans(texts[language]!)[0], 0)).toBe(22);
    }
    for (const [key, texts] of byKey) {
      const spans = new Set(Object.values(texts).map((t) => boldSpans(t).join()));
      expect([key, spans.size]).toEqual([key, 1]);
      const [open, close] = boldSpans(Object.values(texts)[0]!);
      expect([key, open]).toEqual([key, close]);
    }
  });

  it('leaves out exactly the keys that exist only in some languages', () => {
    const partial = [...byKey]
      .filter(([, texts]) => Object.keys(texts).length < 3)
      .map(([key, texts]) => `${key} ${LANGUAGES.filter((l) => l in texts).join('+')}`)
      .sort();
    expect(partial).toEqual([
      'action:init pt+en',
      'common:noName pt',
      'container:message_one pt+en',
      'container:message_other pt+en',
      'error:camera pt',
      'plural:kitSeparated_one pt',
      'plural:kitSeparated_other pt',
      'qrcode:instructions.toLinkMaterialOrContainer pt',
      'qrcode:printLabelAgain pt',
      'qrcode:printerSelect pt+en',
      'qrcode:printerSelect_one pt+es',
      'qrcode:printerSelect_other pt+es',
      'qrcode:printingMessage en',
      'qrcode:printingMessage_one pt+es',
      'qrcode:printingMessage_other pt+es',
    ]);
  });
});

describe('arrays', () => {
  it.each(LANGUAGES)('calendar:daysOfWeek in %s has seven day texts', (language) => {
    const days = catalogues[language].calendar.daysOfWeek as string[];
    expect(days).toHaveLength(7);
    expect(days.every((d) => typeof d === 'string' && d.length > 0)).toBe(true);
  });

  it.each(LANGUAGES)('compliance in %s has 27 complete entries with unique slugs', (language) => {
    const entries = catalogues[language].compliance.compliance as Record<string, string>[];
    expect(entries).toHaveLength(27);
    for (const entry of entries) {
      expect(Object.keys(entry)).toEqual(['value', 'title', 'content']);
      expect(entry.value).toMatch(/^[a-z0-9]+(-[a-z0-9]+)*$/);
      expect(entry.title.length * entry.content.length).toBeGreaterThan(0);
    }
    expect(new Set(entries.map((e) => e.value)).size).toBe(27);
  });

  it('keeps the typographic quotes and abbreviations of the Portuguese checklist', () => {
    const entries = catalogues.pt.compliance.compliance as Record<string, string>[];
    expect(entries[3].content).toContain('“sujas” e “limpas”');
    expect(entries[16].title).toContain('(CPPS )');
    expect(entries[15].content).toContain('(POP)');
    expect(entries[10].value).toBe('rastreabilidade-de-produtos-esterilizados');
  });
});
