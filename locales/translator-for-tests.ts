// A translation instance set up as the page sets it up, for one language, over the bundled catalogues.
import i18next, { type Resource } from 'i18next';

const LANGUAGES = ['pt', 'en', 'es'];
const files = import.meta.glob<Record<string, unknown>>('./*/*.json', { eager: true, import: 'default' });
const resources: Resource = {};
for (const [path, tree] of Object.entries(files)) {
  const [, language, namespace] = /^\.\/([^/]+)\/([^/]+)\.json$/.exec(path)!;
  (resources[language] ??= {})[namespace] = tree as Resource[string][string];
}

export type Translate = (key: string, values?: Record<string, unknown>) => unknown;

export function translatorFor(language: string): Translate & ((key: string, values?: Record<string, unknown>) => string) {
  const instance = i18next.createInstance();
  const leaf = (namespace: string, key: string): string | undefined => {
    for (const code of [instance.language, 'pt']) {
      const value: unknown = instance.getResource(code, namespace, key);
      if (typeof value === 'string') return value.trim();
    }
    return undefined;
  };
  const format = (value: unknown, fmt?: string): string => {
    if (value === undefined || value === null || value === '' || value === false || value === 0) return '';
    let current = String(value);
    for (const namespace of ['common', 'entity', 'label']) {
      current = leaf(namespace, current) ?? current;
      current = leaf(namespace, current.charAt(0).toLowerCase() + current.slice(1)) ?? current;
    }
    if (fmt === 'upper') return current.toUpperCase();
    if (fmt === 'lower') return current.toLowerCase();
    if (fmt === 'capitalize') return current.charAt(0).toUpperCase() + current.slice(1).toLowerCase();
    return current;
  };
  instance
    .use({ type: 'postProcessor', name: 'trim', process: (v: unknown) => (typeof v === 'string' ? v.trim() : v) })
    .init({
      lng: LANGUAGES.includes(language) ? language : 'pt',
      fallbackLng: 'pt',
      supportedLngs: LANGUAGES,
      defaultNS: 'common',
      fallbackNS: false,
      resources,
      initAsync: false,
      nsSeparator: ':',
      keySeparator: '.',
      returnObjects: true,
      postProcess: ['trim'],
      interpolation: { escapeValue: false, alwaysFormat: true, format },
      parseMissingKeyHandler: (key: string) => key,
      showSupportNotice: false,
    } as Parameters<typeof instance.init>[0]);
  return ((key: string, values?: Record<string, unknown>) => {
    const colon = key.indexOf(':');
    const namespace = colon < 0 ? 'common' : key.slice(0, colon);
    const path = (colon < 0 ? key : key.slice(colon + 1)).replaceAll(':', '.');
    return instance.t(path, { ns: namespace, ...values } as never);
  }) as never;
}
