// The calendar words of the interface language, apart from the formatting functions so that the first
// screen carries neither. Each language's come with its texts, the fallback's with its later ones.
import type { Locale } from 'date-fns';
import { FALLBACK_LANGUAGE, i18n, loadedDateLocale, storedLanguage } from './i18n';

// Until a language's calendar words have loaded, the fallback's stand (the sign-in screen shows no date).
export function localeOf(language?: string): Locale | undefined {
  return (language && loadedDateLocale(language)) || loadedDateLocale(FALLBACK_LANGUAGE);
}

export function dateLocale(): Locale | undefined {
  return localeOf(i18n.language || storedLanguage());
}

// Fixed when the script loads; the language changes only with a reload.
let fixedLanguage: string = storedLanguage();

/** Fixes the language of the formatting functions from the one now in force. */
export function fixDateLocale(language: string = i18n.language || storedLanguage()): void {
  fixedLanguage = language;
}

/** The locale the formatting functions use. */
export function formattingLocale(): Locale | undefined {
  return localeOf(fixedLanguage);
}
