// One list screen's query: the filter context's order, filter and page go into the list document,
// the total of the answer goes back to the context for the page buttons, and the rows come out.
import { useEffect, useMemo } from 'react';
import {
  useServerQuery,
  type ListQueryVariables,
  type PagedList,
  type ServerError,
  type ServerQueryOptions,
  type TypedDocument,
} from '@web/foundation';
import type { UseQueryResult } from '@tanstack/react-query';
import { useFilterContext } from './FilterContext';
import type { Where } from './where';

/** The list's state as the filter context holds it. */
export interface ListState {
  where: Where;
  orderBy?: Record<string, unknown>;
  take: number;
  skip: number;
}

/**
 * Who pages the list:
 * - `server`: `take` and `skip` go to the server, whose answer is one page and its `total`;
 * - `page`: the whole list comes in one answer, searched and cut to the current page here;
 * - `none`: the whole list comes in one answer, searched here; the screen pages it itself.
 */
export type ListPaging = 'server' | 'page' | 'none';

/** An answer whose rows need no picking: the rows themselves, or one page of them with the total. */
export type ListAnswer<Row> = readonly Row[] | PagedList<Row> | null | undefined;

type RowOf<Result> =
  NonNullable<Result> extends readonly (infer Row)[]
    ? Row
    : NonNullable<Result> extends PagedList<infer Row>
      ? Row
      : never;

interface ListSettings<Result, Vars, Row> {
  /** The document's variables; by default the list variables (`skip` and `take` only with server paging). */
  variables?: (list: ListState) => Vars;
  /** The rows of an answer. Declare it outside the component: the rows are rebuilt when it changes. */
  rows?: (answer: Result) => readonly Row[] | null | undefined;
  /** Defaults to `server`. */
  paging?: ListPaging;
  /**
   * The search in the page (not with server paging): by default the filter context's `applySearch`.
   * Declare it outside the component too.
   */
  search?: (rows: Row[], searchTerm: string) => Row[];
  options?: ServerQueryOptions<Result>;
}

/** Settings whose `variables` may be left out only when the document takes the list variables. */
type SettingsFor<Result, Vars, Row> = ListSettings<Result, Vars, Row> &
  (ListQueryVariables extends Vars ? unknown : { variables: (list: ListState) => Vars });

export interface FilteredList<Result, Row> {
  /** The rows to show: the answer's page, or the searched window of the whole answer. */
  rows: Row[];
  /** The count of the answer, reported to the filter context (0 until an answer arrives). */
  total: number;
  data: Result | undefined;
  isLoading: boolean;
  isError: boolean;
  query: UseQueryResult<Result, ServerError>;
}

function listVariablesOf({ where, orderBy, take, skip }: ListState, paging: ListPaging): ListQueryVariables {
  return paging === 'server' ? { skip, take, orderBy, where } : { orderBy, where };
}

function defaultRows(answer: unknown): readonly object[] | null | undefined {
  if (Array.isArray(answer)) return answer;
  return (answer as PagedList<object> | null | undefined)?.list;
}

/** A list document whose answer is the rows, or a paginated list of them (`total` and `list`). */
export function useFilteredList<Result extends ListAnswer<unknown>, Vars extends object>(
  document: TypedDocument<Result, Vars>,
  ...[settings]: ListQueryVariables extends Vars
    ? [settings?: SettingsFor<Result, Vars, RowOf<Result>>]
    : [settings: SettingsFor<Result, Vars, RowOf<Result>>]
): FilteredList<Result, RowOf<Result>>;
/** Any other document names where its rows are. */
export function useFilteredList<Result, Vars extends object, Row>(
  document: TypedDocument<Result, Vars>,
  settings: SettingsFor<Result, Vars, Row> & { rows: (answer: Result) => readonly Row[] | null | undefined },
): FilteredList<Result, Row>;
export function useFilteredList(
  document: TypedDocument<unknown, object>,
  // The overloads above carry the types.
  given?: any,
): FilteredList<unknown, object> {
  const settings: ListSettings<unknown, object, object> = given ?? {};
  const { adjustedFiltersQuery, orderBy, take, skip, searchTerm, applySearch, setTotalItems } = useFilterContext();
  const { paging = 'server', rows: rowsOf = defaultRows, search, options } = settings;
  const list: ListState = { where: adjustedFiltersQuery, orderBy, take, skip };
  const variables = settings.variables ? settings.variables(list) : listVariablesOf(list, paging);
  const query = useServerQuery(document, variables, options);
  const { data } = query;

  const answered = useMemo(() => (data === undefined ? undefined : [...(rowsOf(data) ?? [])]), [data, rowsOf]);
  const total =
    data === undefined
      ? 0
      : paging === 'server' && !Array.isArray(data) && typeof (data as PagedList<unknown> | null)?.total === 'number'
        ? (data as PagedList<unknown>).total
        : (answered?.length ?? 0);

  // Every answer sets the count of the page buttons; a pending or failed one leaves it.
  useEffect(() => {
    if (data !== undefined) setTotalItems(total);
  }, [data, total, setTotalItems]);

  const rows = useMemo(() => {
    const all = answered ?? [];
    if (paging === 'server') return all;
    const found = search ? search(all, searchTerm) : applySearch(all);
    return paging === 'page' ? found.slice(skip, skip + take) : found;
  }, [answered, paging, search, searchTerm, applySearch, skip, take]);

  return { rows, total, data, isLoading: query.isLoading, isError: query.isError, query };
}
