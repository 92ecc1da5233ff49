import { Fragment, type ReactNode } from 'react';
import { T, type TranslationValues } from './i18n';

export type RichTags = Record<string, (children: ReactNode, key: number) => ReactNode>;

const defaultTags: RichTags = { bold: (children, key) => <b key={key}>{children}</b> };

// Inserted values carry their "<" as a private-use character until the text is split into spans, so a
// server value that looks like one of the tags stays text.
const SHIELDED_LT = '\uE000';

function shieldValues(values?: TranslationValues): TranslationValues | undefined {
  if (!values) return values;
  const shielded: TranslationValues = {};
  for (const [name, value] of Object.entries(values)) {
    shielded[name] = typeof value === 'string' ? value.replaceAll('<', SHIELDED_LT) : value;
  }
  return shielded;
}

const unshield = (text: string) => text.replaceAll(SHIELDED_LT, '<');

/** The path that the missing-key rule shows: the key without its namespace, levels joined by ".". */
function keyPath(key: string): string {
  const colon = key.indexOf(':');
  return (colon < 0 ? key : key.slice(colon + 1)).replaceAll(':', '.');
}

/** Splits a text into plain parts and spans of the known tags only; other markup stays literal text. */
export function renderRichText(text: string, tags: RichTags = defaultTags): ReactNode[] {
  const names = Object.keys(tags).map((name) => name.replace(/[.*+?^${}()|[\]\\]/g, '\\$&'));
  if (names.length === 0) return [unshield(text)];
  const pattern = new RegExp(`<(${names.join('|')})>([\\s\\S]*?)</\\1>`, 'g');
  const parts: ReactNode[] = [];
  let last = 0;
  let key = 0;
  for (const match of text.matchAll(pattern)) {
    if (match.index > last) parts.push(<Fragment key={key++}>{unshield(text.slice(last, match.index))}</Fragment>);
    parts.push(tags[match[1]](renderRichText(match[2], tags), key++));
    last = match.index + match[0].length;
  }
  if (last < text.length) parts.push(<Fragment key={key++}>{unshield(text.slice(last))}</Fragment>);
  return parts;
}

export interface RichTextProps {
  i18nKey: string;
  values?: TranslationValues;
  count?: number;
  tags?: RichTags;
}

export function RichText({ i18nKey, values, count, tags }: RichTextProps) {
  const shielded = shieldValues(values);
  const text = T<unknown>(i18nKey, count === undefined ? shielded : { ...shielded, count });
  // An inner node or an array is no text to show: the screen shows the key's path instead of crashing.
  return <>{renderRichText(typeof text === 'string' ? text : keyPath(i18nKey), tags ?? defaultTags)}</>;
}
