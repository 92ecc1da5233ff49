import { hasTranslation, T } from '@web/foundation';

// Word characters are ASCII only: an accented letter splits a word, as the server's keys were built.
const WORD_STARTS = /^\w|[A-Z]|\b\w/g;

/** The camel-case key of a server message. */
export function responseKeyOf(message: string): string {
  return message
    .replace(WORD_STARTS, (match, offset: number) => (offset === 0 ? match.toLowerCase() : match.toUpperCase()))
    .replace(/\s+/g, '');
}

/** The text shown for a server message: its translation, else a general one, never a raw key. */
export function toResponseKey(message: string): string {
  const key = `response:${responseKeyOf(message)}`;
  return T(hasTranslation(key) ? key : 'response:unknownError');
}
