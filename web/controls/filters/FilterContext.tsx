import { createContext, useCallback, useContext, useEffect, useMemo, useState, type ReactNode } from 'react';
import { T } from '@web/foundation';
import {
  buildWhere,
  narrowDefinitions,
  pagingOf,
  searchRecords,
  type FilterDefinition,
  type SelectedFilters,
  type SelectedOption,
  type Where,
} from './where';

export const ListViewMode = { GRID3: 'GRID3', GRID2: 'GRID2', TABLE: 'TABLE' } as const;
export type ListViewMode = (typeof ListViewMode)[keyof typeof ListViewMode];

export interface OrderOption {
  query: Record<string, unknown>;
  label: string;
  value: string;
}

function orderOption(value: string, query: Record<string, unknown>): OrderOption {
  return { value, query, label: T(`placeholder:order:${value}`) };
}

export const commonOrderOptions: Record<string, OrderOption> = {
  nameAsc: orderOption('nameAsc', { name: 'asc' }),
  nameDesc: orderOption('nameDesc', { name: 'desc' }),
  updatedAtAsc: orderOption('updatedAtAsc', { updatedAt: 'asc' }),
  updatedAtDesc: orderOption('updatedAtDesc', { updatedAt: 'desc' }),
};
export const defaultOrder = commonOrderOptions.updatedAtDesc;

const nextViewMode: Record<ListViewMode, ListViewMode> = { GRID3: 'GRID2', GRID2: 'TABLE', TABLE: 'GRID3' };

export interface FilterContextValue {
  filterOptions: FilterDefinition[];
  orderOptions: Record<string, OrderOption>;
  noOrderField: boolean;
  selectedFilters: SelectedFilters;
  selectedOrderBy?: OrderOption;
  adjustedFiltersQuery: Where;
  orderBy?: Record<string, unknown>;
  searchTerm: string;
  handleSearchChange: (text: string) => void;
  applySearch: <R extends object>(records?: R[] | null) => R[];
  page: number;
  setPage: (page: number) => void;
  itemsPerPage: number;
  setItemsPerPage: (size: number) => void;
  take: number;
  skip: number;
  resetPagination: () => void;
  totalItems: number;
  setTotalItems: (total: number) => void;
  viewMode: ListViewMode;
  toggleViewMode: () => void;
  isDialogFilterOpen: boolean;
  toggleDialogFilter: () => void;
  applyFilters: (filters: SelectedFilters) => void;
  removeFilter: (name: string, value: SelectedOption['value']) => void;
  clearFilters: () => void;
  applyOrderBy: (option: OrderOption) => void;
  getCountLabel: (key: string, count?: number) => string;
  searchBarProps: Record<string, unknown>;
  setSearchBarProps: (props: Record<string, unknown>) => void;
}

const FilterContext = createContext<FilterContextValue | null>(null);

export function useFilterContext(): FilterContextValue {
  const value = useContext(FilterContext);
  if (!value) throw new Error('useFilterContext must be used within a FilterProvider');
  return value;
}

export interface FilterProviderProps {
  filterOptions?: FilterDefinition[];
  orderOptions?: Record<string, OrderOption>;
  searchFields?: string[];
  noOrderField?: boolean;
  /** The order that clearing returns to, for lists that are not ordered by their last update. */
  initialOrder?: OrderOption;
  /**
   * The order the list opens with. Set from the first render, the first read (and an answer in the
   * cache from a visit before) is the one shown, not one in another order read just before it.
   */
  openingOrder?: OrderOption;
  children?: ReactNode;
}

const NO_FILTERS: FilterDefinition[] = [];
const DEFAULT_SEARCH_FIELDS = ['name'];

export function getCountLabel(key: string, count = 0): string {
  return `${T('common:total')}: ${T(`plural:${key}`, { count })}`;
}

export function FilterProvider({
  filterOptions = NO_FILTERS,
  orderOptions = commonOrderOptions,
  searchFields = DEFAULT_SEARCH_FIELDS,
  noOrderField = false,
  initialOrder,
  openingOrder,
  children,
}: FilterProviderProps) {
  const [selectedFilters, setSelectedFilters] = useState<SelectedFilters>({});
  const [selectedOrderBy, setSelectedOrderBy] = useState<OrderOption | undefined>(openingOrder);
  const [searchTerm, setSearchTerm] = useState('');
  const [page, setPage] = useState(1);
  const [itemsPerPage, setItemsPerPageState] = useState(12);
  const [totalItems, setTotalItems] = useState(0);
  const [viewMode, setViewMode] = useState<ListViewMode>(ListViewMode.GRID3);
  const [isDialogFilterOpen, setIsDialogFilterOpen] = useState(false);
  const [searchBarProps, setSearchBarProps] = useState<Record<string, unknown>>({});

  // New definitions bring their default choices.
  useEffect(() => {
    const defaults = Object.fromEntries(
      filterOptions
        .filter((definition) => definition.defaultValue?.length)
        .map((definition) => [definition.name, definition.defaultValue!]),
    );
    if (Object.keys(defaults).length) setSelectedFilters((current) => ({ ...current, ...defaults }));
  }, [filterOptions]);

  const searchField = searchFields[0] ?? 'name';
  const adjustedFiltersQuery = useMemo(
    () => buildWhere(selectedFilters, filterOptions, searchTerm, searchField),
    [selectedFilters, filterOptions, searchTerm, searchField],
  );
  const narrowed = useMemo(
    () => narrowDefinitions(filterOptions, adjustedFiltersQuery),
    [filterOptions, adjustedFiltersQuery],
  );
  const { take, skip } = pagingOf(page, itemsPerPage);

  const applyFilters = useCallback((filters: SelectedFilters) => {
    setSelectedFilters((current) => ({ ...current, ...filters }));
    setPage(1);
  }, []);
  const removeFilter = useCallback((name: string, value: SelectedOption['value']) => {
    setSelectedFilters((current) => ({
      ...current,
      [name]: (current[name] ?? []).filter((option) => option.value !== value),
    }));
  }, []);
  const applyOrderBy = useCallback((option: OrderOption) => {
    setSelectedOrderBy(option);
    setPage(1);
  }, []);
  const clearFilters = useCallback(() => {
    // A list without an order choice stays unordered: an order tag and an order sent would both be untrue.
    if (noOrderField) setPage(1);
    else applyOrderBy(initialOrder ?? orderOptions.updatedAtDesc ?? defaultOrder);
    setSelectedFilters({});
  }, [applyOrderBy, orderOptions, initialOrder, noOrderField]);
  const handleSearchChange = useCallback((text: string) => {
    setSearchTerm(text);
    setPage(1);
  }, []);
  const setItemsPerPage = useCallback((size: number) => {
    setItemsPerPageState(size);
    setPage(1);
  }, []);
  const applySearch = useCallback(
    <R extends object>(records?: R[] | null) => searchRecords(records, searchTerm, searchFields),
    [searchTerm, searchFields],
  );

  const context: FilterContextValue = {
    filterOptions: narrowed,
    orderOptions,
    noOrderField,
    selectedFilters,
    selectedOrderBy,
    adjustedFiltersQuery,
    orderBy: selectedOrderBy?.query,
    searchTerm,
    handleSearchChange,
    applySearch,
    page,
    setPage,
    itemsPerPage,
    setItemsPerPage,
    take,
    skip,
    resetPagination: () => setPage(1),
    totalItems,
    setTotalItems,
    viewMode,
    toggleViewMode: () => setViewMode((current) => nextViewMode[current]),
    isDialogFilterOpen,
    toggleDialogFilter: () => setIsDialogFilterOpen((current) => !current),
    applyFilters,
    removeFilter,
    clearFilters,
    applyOrderBy,
    getCountLabel,
    searchBarProps,
    setSearchBarProps,
  };

  return <FilterContext.Provider value={context}>{children}</FilterContext.Provider>;
}

export function useSearch(searchFields: string[] = DEFAULT_SEARCH_FIELDS) {
  const [searchTerm, setSearchTerm] = useState('');
  const fieldsText = searchFields.join('\u0000');
  const searchQuery = useMemo(
    () => buildWhere({}, [], searchTerm, fieldsText.split('\u0000')[0] ?? 'name'),
    [searchTerm, fieldsText],
  );
  return {
    searchTerm,
    handleSearchChange: setSearchTerm,
    applySearch: <R extends object>(records?: R[] | null) => searchRecords(records, searchTerm, searchFields),
    getSearchQuery: () => buildWhere({}, [], searchTerm, searchFields[0] ?? 'name'),
    searchQuery,
  };
}
