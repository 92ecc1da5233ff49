// The server filter ("where"), order and paging of a list, built from the list's state.
import type { LookupDocument } from '../lookups/lookupDocument';

export type Where = Record<string, unknown>;

export interface SelectedOption {
  value?: number | string;
  label?: string;
  id?: number | string;
  name?: string;
  code?: string;
  query?: Record<string, unknown>;
  [field: string]: unknown;
}

export interface FilterDefinition {
  name: string;
  label?: string;
  placeholder?: string;
  query?: LookupDocument;
  variables?: Record<string, unknown>;
  isEnum?: boolean;
  isDisabled?: boolean;
  target?: string;
  defaultValue?: SelectedOption[];
}

export type SelectedFilters = Record<string, SelectedOption[]>;

/** A number searches for equality, any other text for containment; blank searches nothing. */
export function buildSearchQuery(searchTerm: string | undefined, field: string): Where {
  const text = (searchTerm ?? '').trim();
  if (text === '') return {};
  const number = Number(text);
  return Number.isFinite(number) ? { [field]: { equals: number } } : { [field]: { contains: text } };
}

export function buildWhere(
  selected: SelectedFilters,
  definitions: FilterDefinition[],
  searchTerm = '',
  searchField = 'name',
): Where {
  const where: Where = {};
  for (const [name, options] of Object.entries(selected)) {
    if (!options?.length) continue;
    const definition = definitions.find((entry) => entry.name === name);
    if (name.endsWith('Id') || name.endsWith('By')) where[name] = { in: options.map((option) => option.value) };
    else if (definition?.isEnum) where[name] = { in: options.map((option) => option.code) };
    else if (options.length === 1 && options[0].query && typeof options[0].query === 'object')
      Object.assign(where, options[0].query);
    else if (options.length === 1 && options[0].value !== undefined) where[name] = options[0].value;
  }
  return { ...where, ...buildSearchQuery(searchTerm, searchField) };
}

export function pagingOf(page: number, itemsPerPage: number): { take: number; skip: number } {
  return { take: itemsPerPage, skip: itemsPerPage * (page - 1) };
}

/** Every definition whose choice narrows another gets that condition into the other's lookup. */
export function narrowDefinitions(definitions: FilterDefinition[], where: Where): FilterDefinition[] {
  return definitions.map((definition) => {
    const narrowing = definitions.filter(
      (other) => other.target === definition.name && where[other.name] !== undefined,
    );
    if (narrowing.length === 0) return definition;
    const variables = definition.variables ?? {};
    const extra = Object.fromEntries(narrowing.map((other) => [other.name, where[other.name]]));
    return { ...definition, variables: { ...variables, where: { ...((variables.where as Where) ?? {}), ...extra } } };
  });
}

export function searchRecords<R extends object>(
  records: R[] | null | undefined,
  searchTerm: string,
  fields: string[],
): R[] {
  if (!searchTerm) return records ?? [];
  if (!records) return [];
  const needle = searchTerm.toLowerCase();
  return records.filter((record) =>
    fields.some((field) => {
      const value = (record as Record<string, unknown>)[field];
      return value !== undefined && value !== null && String(value).toLowerCase().includes(needle);
    }),
  );
}

/** Page numbers to show, with null for a shortened range. */
export function pageNumbers(current: number, total: number): (number | null)[] {
  if (total <= 7) return Array.from({ length: total }, (_, index) => index + 1);
  const pages = new Set([1, total, current - 1, current, current + 1].filter((page) => page >= 1 && page <= total));
  const sorted = [...pages].sort((a, b) => a - b);
  const shown: (number | null)[] = [];
  sorted.forEach((page, index) => {
    if (index > 0 && page - sorted[index - 1] > 1) shown.push(null);
    shown.push(page);
  });
  return shown;
}
