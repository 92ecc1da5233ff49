// The calendar words of the interface language, apart from the formatting functions so that the first
// screen carries the locales without the formatters.
import type { Locale } from 'date-fns';
import { ptBR } from 'date-fns/locale/pt-BR';
import { i18n, loadedDateLocale, storedLanguage } from './i18n';

// Another language's calendar words come with its texts; until then the fallback's stand.
export function localeOf(language?: string): Locale {
  return (language && loadedDateLocale(language)) || ptBR;
}

export function dateLocale(): Locale {
  return localeOf(i18n.language || storedLanguage());
}

// Fixed when the script loads; the language changes only with a reload.
let fixedLocale: Locale = localeOf(storedLanguage());

/** Fixes the locale of the formatting functions from the language now in force. */
export function fixDateLocale(language: string = i18n.language || storedLanguage()): void {
  fixedLocale = localeOf(language);
}

/** The locale the formatting functions use. */
export function formattingLocale(): Locale {
  return fixedLocale;
}
