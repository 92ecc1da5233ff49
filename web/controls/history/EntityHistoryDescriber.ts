// Description texts and data rows of entity histories. Server values become texts only when a
// text of that key exists; anything else is shown as it came, never read as markup.
import { hasTranslation, T } from '@web/foundation';
import { enUS } from 'date-fns/locale';
import { format, isValid, parseISO } from 'date-fns';
import type { EntityHistory } from './types';

/** A description cut at its bold value; `bold` is empty when nothing was filled in. */
export interface HistoryDescription {
  text: string;
  before: string;
  bold: string;
  after: string;
}

export interface HistoryDataRow {
  label: string;
  value: string;
}

const placeholderPattern = /\{([^{}]+)\}/;
const isoDatePattern = /^\d{4}-\d{2}-\d{2}(T\d{2}:\d{2}(:\d{2}(\.\d+)?)?(Z|[+-]\d{2}:?\d{2})?)?$/;

/** The text of `common:<value>` when that key exists, else the value itself. */
export function knownText(value: string): string {
  const key = `common:${value}`;
  return value !== '' && !value.includes(':') && hasTranslation(key) ? T(key) : value;
}

function isRecord(value: unknown): value is Record<string, unknown> {
  return typeof value === 'object' && value !== null && !Array.isArray(value);
}

function describe(history: EntityHistory): HistoryDescription {
  const plain = (text: string): HistoryDescription => ({ text, before: text, bold: '', after: '' });
  const template = history.historyType?.description;
  if (!template) return plain('');
  let text = template.replaceAll('{name}', '').trim();
  if (history.entityType) text = text.replaceAll('{entity}', history.entityType.toLowerCase()).trim();
  const match = placeholderPattern.exec(text);
  if (!match) return plain(text);
  const value = history.newData?.[match[1]];
  let filled: string | undefined;
  if (typeof value === 'string' && value !== '') filled = knownText(value.toLowerCase()).toUpperCase();
  else if (isRecord(value) && typeof value.name === 'string') filled = value.name;
  if (filled === undefined) return plain(text);
  const [before, ...rest] = text.split(match[0]);
  const after = rest.join(filled);
  return { text: `${before}${filled}${after}`, before, bold: filled, after };
}

function displayValue(key: string, value: unknown): string {
  if (value === null || value === undefined) return '';
  if (typeof value === 'object') {
    if (key.toLowerCase().includes('photo')) return isRecord(value) && typeof value.url === 'string' ? value.url : '';
    if (Array.isArray(value)) {
      return value
        .map((entry) => (isRecord(entry) ? String(entry.name ?? entry.label ?? '') : String(entry)))
        .join(', ');
    }
    return String((value as Record<string, unknown>).name ?? (value as Record<string, unknown>).label ?? '');
  }
  if (typeof value === 'string' && isoDatePattern.test(value)) {
    const date = parseISO(value);
    if (isValid(date)) return format(date, 'P - HH:mm', { locale: enUS });
  }
  return knownText(String(value));
}

export class EntityHistoryDescriber {
  static getDescription(history: EntityHistory): string {
    return describe(history).text;
  }

  /** The description split around its bold value, for showing it as text. */
  static getDescriptionParts(history: EntityHistory): HistoryDescription {
    return describe(history);
  }

  static getHistoryData(data: unknown): HistoryDataRow[] {
    if (!isRecord(data)) return [];
    const source = isRecord(data.data) ? data.data : data;
    return Object.entries(source).map(([label, value]) => ({ label, value: displayValue(label, value) }));
  }
}
