// Translation set-up: languages, the stored language, the bundled catalogues, trimming and the value formatter.
import i18next, { type FormatterModule, type i18n as I18n, type PostProcessorModule, type Resource } from 'i18next';
import type { Locale } from 'date-fns';
import { initReactI18next } from 'react-i18next';
import { resourcesFromModules } from './catalogues/resources';

export { resourcesFromModules };

export const LANGUAGES = ['pt', 'en', 'es'] as const;
export type Language = (typeof LANGUAGES)[number];
export const FALLBACK_LANGUAGE: Language = 'pt';
export const LANGUAGE_KEY = 'lang';
export const NAMESPACES = [
  'action',
  'auth',
  'calendar',
  'common',
  'compliance',
  'container',
  'dashboard',
  'entity',
  'equipment',
  'error',
  'inspection',
  'label',
  'language',
  'menu',
  'placeholder',
  'plural',
  'purge-cme',
  'qrcode',
  'marbeck',
  'register',
  'response',
  'scale',
  'sidebar',
  'step',
  'success',
  'surgery',
  'tab',
  'validation',
] as const;

/**
 * The namespaces of the sign-in screen, its forms and dialogs: they come first (the fallback's with
 * the page). The rest follow beside the screens that need them, which wait for them before they draw.
 * The catalogue files' patterns (`bundledResources`, `catalogues/`) name the same list.
 */
export const START_NAMESPACES = [
  'action',
  'auth',
  'common',
  'entity',
  'error',
  'label',
  'language',
  'placeholder',
  'response',
  'validation',
] as const satisfies readonly (typeof NAMESPACES)[number][];

/** The stored language when it is one of ours, else Portuguese. */
export function storedLanguage(): Language {
  let stored: string | null = null;
  try {
    stored = localStorage.getItem(LANGUAGE_KEY);
  } catch {
    stored = null;
  }
  return (LANGUAGES as readonly string[]).includes(stored ?? '') ? (stored as Language) : FALLBACK_LANGUAGE;
}

// Only the fallback's first texts come with the page; another language's arrive with its own script.
function bundledResources(): Resource {
  return resourcesFromModules(
    import.meta.glob(
      '../../locales/pt/{action,auth,common,entity,error,label,language,placeholder,response,validation}.json',
      { eager: true, import: 'default' },
    ),
  );
}

interface Catalogue {
  default: Resource;
  dateLocale: Locale;
}

const catalogues: Record<Exclude<Language, typeof FALLBACK_LANGUAGE>, () => Promise<Catalogue>> = {
  en: () => import('./catalogues/en'),
  es: () => import('./catalogues/es'),
};

// The calendar words of each loaded language other than the fallback.
const loadedDateLocales: Record<string, Locale> = {};

/** The calendar words of a language whose texts have loaded. */
export function loadedDateLocale(language: string): Locale | undefined {
  return loadedDateLocales[language];
}

function addTexts(language: string, resources: Resource): void {
  for (const [namespace, texts] of Object.entries(resources[language] ?? {})) {
    i18n.addResourceBundle(language, namespace, texts, true, true);
  }
  forgetPlainTexts();
}

/** Adds a language's first texts unless they are already here; the fallback's always are. */
export async function loadLanguage(language: string): Promise<void> {
  if (!(language in catalogues) || (i18n.hasResourceBundle(language, 'common') && loadedDateLocales[language])) return;
  const { default: resources, dateLocale } = await catalogues[language as keyof typeof catalogues]();
  loadedDateLocales[language] = dateLocale;
  addTexts(language, resources);
}

// The namespaces after the first ones, a script per language.
const laterCatalogues: Record<Language, () => Promise<{ default: Resource; dateLocale?: Locale }>> = {
  pt: () => import('./catalogues/later-pt'),
  en: () => import('./catalogues/later-en'),
  es: () => import('./catalogues/later-es'),
};
const laterLoads = new Map<Language, Promise<void>>();

function loadLaterTexts(language: Language): Promise<void> {
  // Texts given whole (the unit tests') need nothing more.
  if (NAMESPACES.every((namespace) => i18n.hasResourceBundle(language, namespace))) return Promise.resolve();
  let load = laterLoads.get(language);
  if (!load) {
    // Held while it runs only: after a failure the next screen that asks tries again.
    load = laterCatalogues[language]()
      .then(({ default: resources, dateLocale }) => {
        if (dateLocale) loadedDateLocales[language] = dateLocale;
        addTexts(language, resources);
      })
      .finally(() => laterLoads.delete(language));
    laterLoads.set(language, load);
  }
  return load;
}

/**
 * Settles once every namespace of the language in force, and of the fallback behind it, is in: a
 * screen past the sign-in screen waits for this before it draws, so no key shows for a moment.
 */
export function loadAllTexts(): Promise<void> {
  const language = (LANGUAGES as readonly string[]).includes(i18n.language) ? (i18n.language as Language) : null;
  const languages = new Set<Language>([FALLBACK_LANGUAGE, ...(language ? [language] : [])]);
  return Promise.all([...languages].map(loadLaterTexts)).then(() => undefined);
}

export const i18n: I18n = i18next.createInstance();

// A text is the same for the same values until the language or the catalogues change; a list of
// thousands of records asks for the same few texts once per record.
const plainTexts = new Map<string, string>();
const forgetPlainTexts = () => plainTexts.clear();
for (const event of ['initialized', 'languageChanged', 'loaded'] as const) i18n.on(event, forgetPlainTexts);

/** Raw leaf text of a key in one namespace, current language first, then Portuguese. */
function leafText(namespace: string, key: string): string | undefined {
  if (key === '') return undefined;
  for (const language of [i18n.language, FALLBACK_LANGUAGE]) {
    const value: unknown = i18n.getResource(language, namespace, key);
    if (typeof value === 'string') return value.trim();
  }
  return undefined;
}

function lowerFirstText(text: string): string {
  return text.charAt(0).toLowerCase() + text.slice(1);
}

function capitalizeText(text: string): string {
  return text.charAt(0).toUpperCase() + text.slice(1).toLowerCase();
}

/** The formatter of every inserted value. */
export function formatI18nValue(value: unknown, format?: string): unknown {
  if (value === undefined || value === null || value === '' || value === false || value === 0) return '';
  let current: unknown = value;
  for (const namespace of ['common', 'entity', 'label']) {
    if (typeof current !== 'string' && typeof current !== 'number' && typeof current !== 'boolean') break;
    const exact = leafText(namespace, String(current));
    if (exact !== undefined) current = exact;
    const lowered = leafText(namespace, lowerFirstText(String(current)));
    if (lowered !== undefined) current = lowered;
  }
  switch (format) {
    case 'upper':
      return String(current).toUpperCase();
    case 'lower':
      return String(current).toLowerCase();
    case 'capitalize':
      return capitalizeText(String(current));
    default:
      return current;
  }
}

const formatterModule: FormatterModule = {
  type: 'formatter',
  init() {},
  format: (value, format) => formatI18nValue(value, format) as string,
  add() {},
  addCached() {},
};

const trimModule: PostProcessorModule = {
  type: 'postProcessor',
  name: 'trim',
  process: (value: unknown) => (typeof value === 'string' ? value.trim() : value) as string,
};

/** The document's language tag for an interface language: screen readers and hyphenation read it. */
export function documentLanguage(language: string): string {
  switch (language) {
    case 'en':
      return 'en-US';
    case 'es':
      return 'es';
    default:
      return 'pt-BR';
  }
}

function markDocumentLanguage(language: string): void {
  if (typeof document !== 'undefined') document.documentElement.lang = documentLanguage(language);
}

export interface TranslationOptions {
  /** Calendar words of languages whose texts are given here rather than loaded. */
  dateLocales?: Record<string, Locale>;
  language?: string;
  resources?: Resource;
}

/** Initialises translation once; tests pass their own small catalogues. */
export function initTranslation(options: TranslationOptions = {}): I18n {
  const language = options.language ?? storedLanguage();
  const lng = (LANGUAGES as readonly string[]).includes(language) ? language : FALLBACK_LANGUAGE;
  Object.assign(loadedDateLocales, options.dateLocales);
  if (!i18n.isInitialized) {
    i18n.use(formatterModule).use(trimModule).use(initReactI18next);
    i18n.on('languageChanged', markDocumentLanguage);
  }
  void i18n.init({
    lng,
    fallbackLng: FALLBACK_LANGUAGE,
    supportedLngs: [...LANGUAGES],
    ns: [...NAMESPACES],
    defaultNS: 'common',
    fallbackNS: false,
    resources: options.resources ?? bundledResources(),
    initAsync: false,
    nsSeparator: ':',
    keySeparator: '.',
    returnObjects: true,
    returnNull: false,
    returnEmptyString: true,
    postProcess: ['trim'],
    interpolation: { escapeValue: false, alwaysFormat: true },
    parseMissingKeyHandler: (key: string) => key,
    react: { useSuspense: false },
    showSupportNotice: false,
  } as Parameters<I18n['init']>[0]);
  forgetPlainTexts();
  markDocumentLanguage(i18n.language || lng);
  return i18n;
}

/** The key with its first colon-separated namespace resolved; further colons are levels. */
function splitKey(key: string): { namespace: string; path: string } {
  const index = key.indexOf(':');
  if (index < 0) return { namespace: 'common', path: key };
  return { namespace: key.slice(0, index), path: key.slice(index + 1).replaceAll(':', '.') };
}

export type TranslationValues = Record<string, unknown> & { count?: number };

// Texts with values are kept too while every value is a plain one (a count, a name): a screen's
// cards and page buttons ask for the same few each time it is drawn. Bounded, as counts are many.
const KEPT_TEXTS = 2000;

/** The key a text is kept under, or undefined when a value is no plain one. */
function keptKey(key: string, values?: TranslationValues): string | undefined {
  if (!values) return key;
  let kept = key;
  for (const name in values) {
    const value = values[name];
    if (value === undefined) continue;
    if (typeof value !== 'string' && typeof value !== 'number' && typeof value !== 'boolean') return undefined;
    kept += `\u0000${name}\u0000${typeof value}\u0000${String(value)}`;
  }
  return kept;
}

/** The text of a key in the language in force; inner nodes and arrays come back as they are. */
export function T<R = string>(key: string, values?: TranslationValues): R {
  const kept = i18n.isInitialized ? keptKey(key, values) : undefined;
  if (kept !== undefined) {
    const known = plainTexts.get(kept);
    if (known !== undefined) return known as R;
  }
  const { namespace, path } = splitKey(key);
  const text = i18n.t(path, { ns: namespace, ...(values ?? {}) } as never) as R;
  if (kept !== undefined && typeof text === 'string') {
    if (plainTexts.size >= KEPT_TEXTS) forgetPlainTexts();
    plainTexts.set(kept, text);
  }
  return text;
}

export function hasTranslation(key: string): boolean {
  const { namespace, path } = splitKey(key);
  if (path === '') return false;
  return [i18n.language, FALLBACK_LANGUAGE].some((language) => i18n.exists(path, { ns: namespace, lng: language }));
}
