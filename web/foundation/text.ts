// Text, object and list helpers shared by the screens.
import { hasTranslation, T } from './i18n';

export function pluralize(count: number, word: string, pluralForm?: string): string {
  return count <= 1 ? word : (pluralForm ?? `${word}s`);
}

export function capitalize(text: unknown): string {
  if (typeof text !== 'string') return '';
  return text.charAt(0).toUpperCase() + text.slice(1).toLowerCase();
}

export function lowerFirst(text: unknown): string {
  if (typeof text !== 'string') return '';
  return text.charAt(0).toLowerCase() + text.slice(1);
}

export function toKebabCase(text: string): string {
  return text.replace(/[A-Z]/g, (letter, offset: number) => (offset === 0 ? '' : '-') + letter.toLowerCase());
}

/** Titles, messages and labels of dialogs: a key in the namespace, a key, or the text itself. */
export function dialogText(text?: string | null, namespace?: string, fallbackKey?: string): string {
  if (!text) return fallbackKey ? T(`${namespace ?? 'common'}:${fallbackKey}`) : '';
  if (namespace && hasTranslation(`${namespace}:${text}`)) return T(`${namespace}:${text}`);
  if (hasTranslation(text)) return T(text);
  return text;
}

export function countText(key: string, entityKey: string, count: number): string {
  return T(key, { entity: T(entityKey, { count }), count });
}

export function placeholderName(text: string): string {
  return /\{([^{}]*)\}/.exec(text)?.[1] ?? '';
}

/** Fills the single-brace placeholders of server templates; no value only trims. */
export function fillPlaceholder(text: string, value?: unknown, name = ''): string {
  if (value === undefined) return text.trim();
  const pattern = name === '' ? /\{[^{}]*\}/g : new RegExp(`\\{${name.replace(/[.*+?^${}()|[\]\\]/g, '\\$&')}\\}`, 'g');
  const replacement = String(value);
  return text.replace(pattern, () => replacement).trim();
}

export function selectTypePlaceholder(articleKey: string, entityKey: string): string {
  return T('placeholder:selectType', { article: T(articleKey), entity: T(entityKey) });
}

export function includesText(value: unknown, search: string): boolean {
  return String(value ?? '')
    .toLowerCase()
    .includes(search.toLowerCase());
}

export function isEmptyObject(value: object | null | undefined): boolean {
  return Object.keys(value ?? {}).length === 0;
}

export function isNonEmptyObject(value: object | null | undefined): boolean {
  return Object.keys(value ?? {}).length > 0;
}

export function firstKey(value: object): string | undefined {
  return Object.keys(value)[0];
}

export function isSameJson(a: unknown = {}, b: unknown = {}): boolean {
  return JSON.stringify(a) === JSON.stringify(b);
}

export interface Selection {
  itemIndex?: number | null;
  itemId?: number | string | null;
  selectedAt: string | number | Date;
}

/** Newest selections first, then the unselected items in list order. */
export function orderBySelection<I extends { id?: number | string | null }>(
  items: unknown,
  selections: Selection[] = [],
): I[] {
  if (!Array.isArray(items)) return [];
  const list = items as I[];
  const named = new Set<number>();
  const chosen: { item: I; at: number }[] = [];
  for (const selection of selections) {
    const index =
      typeof selection.itemIndex === 'number'
        ? selection.itemIndex
        : list.findIndex((item) => item?.id === selection.itemId);
    if (index < 0 || index >= list.length) continue;
    named.add(index);
    chosen.push({ item: list[index], at: new Date(selection.selectedAt).getTime() });
  }
  chosen.sort((a, b) => b.at - a.at);
  return [...chosen.map((entry) => entry.item), ...list.filter((_, index) => !named.has(index))];
}

export function withEntityType<E, I extends object>(entity: E, list?: I[] | null): (I & { entity: E })[] {
  return (list ?? []).map((element) => ({ ...element, entity }));
}
