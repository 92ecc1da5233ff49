import { Fragment, type ReactNode } from 'react';
import { T, type TranslationValues } from './i18n';

export type RichTags = Record<string, (children: ReactNode, key: number) => ReactNode>;

const defaultTags: RichTags = { bold: (children, key) => <b key={key}>{children}</b> };

/** Splits a text into plain parts and spans of the known tags only; other markup stays literal text. */
export function renderRichText(text: string, tags: RichTags = defaultTags): ReactNode[] {
  const names = Object.keys(tags).map((name) => name.replace(/[.*+?^${}()|[\]\\]/g, '\\$&'));
  if (names.length === 0) return [text];
  const pattern = new RegExp(`<(${names.join('|')})>([\\s\\S]*?)</\\1>`, 'g');
  const parts: ReactNode[] = [];
  let last = 0;
  let key = 0;
  for (const match of text.matchAll(pattern)) {
    if (match.index > last) parts.push(<Fragment key={key++}>{text.slice(last, match.index)}</Fragment>);
    parts.push(tags[match[1]](renderRichText(match[2], tags), key++));
    last = match.index + match[0].length;
  }
  if (last < text.length) parts.push(<Fragment key={key++}>{text.slice(last)}</Fragment>);
  return parts;
}

export interface RichTextProps {
  i18nKey: string;
  values?: TranslationValues;
  count?: number;
  tags?: RichTags;
}

export function RichText({ i18nKey, values, count, tags }: RichTextProps) {
  const text = T<unknown>(i18nKey, count === undefined ? values : { ...values, count });
  return <>{renderRichText(typeof text === 'string' ? text : String(text ?? ''), tags ?? defaultTags)}</>;
}
