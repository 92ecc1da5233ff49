import { act, renderHook } from '@testing-library/react';
import type { ReactNode } from 'react';
import { describe, expect, it } from 'vitest';
import { commonOrderOptions, FilterProvider, getCountLabel, useFilterContext, useSearch } from './FilterContext';
import type { FilterDefinition } from './where';

const definitions: FilterDefinition[] = [
  { name: 'statusId', label: 'status', defaultValue: [{ value: 2, label: 'Limpo' }] },
];

function provider(filterOptions: FilterDefinition[] = []) {
  return ({ children }: { children: ReactNode }) => (
    <FilterProvider filterOptions={filterOptions}>{children}</FilterProvider>
  );
}

describe('filter provider', () => {
  it('outside a provider the context fails with the known text', () => {
    expect(() => renderHook(() => useFilterContext())).toThrow('useFilterContext must be used within a FilterProvider');
  });

  it('defaults are selected when definitions arrive; filters and order return to page 1, removing a tag does not', () => {
    const { result } = renderHook(() => useFilterContext(), { wrapper: provider(definitions) });
    expect(result.current.adjustedFiltersQuery).toEqual({ statusId: { in: [2] } });
    expect(result.current.orderBy).toBeUndefined();
    act(() => result.current.setPage(4));
    act(() => result.current.applyFilters({ typeId: [{ value: 1 }, { value: 5 }] }));
    expect(result.current.page).toBe(1);
    act(() => result.current.setPage(3));
    act(() => result.current.removeFilter('typeId', 1));
    expect(result.current.page).toBe(3);
    expect(result.current.adjustedFiltersQuery).toEqual({ statusId: { in: [2] }, typeId: { in: [5] } });
    act(() => result.current.applyOrderBy(commonOrderOptions.nameAsc));
    expect(result.current).toMatchObject({ page: 1, orderBy: { name: 'asc' } });
    act(() => result.current.setPage(2));
    act(() => result.current.clearFilters());
    expect(result.current).toMatchObject({ page: 1, orderBy: { updatedAt: 'desc' }, adjustedFiltersQuery: {} });
    act(() => result.current.setItemsPerPage(48));
    act(() => result.current.setPage(2));
    expect(result.current).toMatchObject({ take: 48, skip: 48 });
  });

  it('clearing a list that is not ordered by its last update returns to its own first order', () => {
    const newest = { value: 'createdAtDesc', label: 'Mais recentes', query: { createdAt: 'desc' } };
    const oldest = { value: 'createdAtAsc', label: 'Mais antigos', query: { createdAt: 'asc' } };
    const { result } = renderHook(() => useFilterContext(), {
      wrapper: ({ children }: { children: ReactNode }) => (
        <FilterProvider orderOptions={{ createdAtDesc: newest, createdAtAsc: oldest }} initialOrder={newest}>
          {children}
        </FilterProvider>
      ),
    });
    act(() => result.current.applyOrderBy(oldest));
    act(() => result.current.clearFilters());
    expect(result.current.orderBy).toEqual({ createdAt: 'desc' });
  });

  it('a list opened in an order holds it from its first render, so its first read is in that order', () => {
    const orders: unknown[] = [];
    const { result } = renderHook(
      () => {
        const context = useFilterContext();
        orders.push(context.orderBy);
        return context;
      },
      {
        wrapper: ({ children }: { children: ReactNode }) => (
          <FilterProvider openingOrder={commonOrderOptions.nameAsc}>{children}</FilterProvider>
        ),
      },
    );
    expect(orders).toEqual(orders.map(() => ({ name: 'asc' })));
    act(() => result.current.clearFilters());
    expect(result.current.orderBy).toEqual({ updatedAt: 'desc' });
  });

  it('clearing a list without an order choice leaves it without an order', () => {
    const { result } = renderHook(() => useFilterContext(), {
      wrapper: ({ children }: { children: ReactNode }) => (
        <FilterProvider filterOptions={definitions} noOrderField>
          {children}
        </FilterProvider>
      ),
    });
    act(() => result.current.setPage(3));
    act(() => result.current.clearFilters());
    expect(result.current).toMatchObject({ page: 1, orderBy: undefined, adjustedFiltersQuery: {} });
    expect(result.current.selectedOrderBy).toBeUndefined();
  });

  it('the view mode cycles grid of three, grid of two, table', () => {
    const { result } = renderHook(() => useFilterContext(), { wrapper: provider() });
    const seen = [result.current.viewMode];
    for (let press = 0; press < 3; press += 1) {
      act(() => result.current.toggleViewMode());
      seen.push(result.current.viewMode);
    }
    expect(seen).toEqual(['GRID3', 'GRID2', 'TABLE', 'GRID3']);
  });

  it('the order options and count text come from the texts', () => {
    expect(commonOrderOptions.nameAsc.label).toBe('De A a Z');
    expect(getCountLabel('itemWithCount', 3)).toBe('Total: 3 itens');
  });
});

describe('search without a provider', () => {
  it('keeps the term, filters loaded records and builds the server condition', () => {
    const { result } = renderHook(() => useSearch(['barcode', 'name']));
    expect(result.current.searchQuery).toEqual({});
    act(() => result.current.handleSearchChange('77'));
    expect(result.current.searchQuery).toEqual({ barcode: { equals: 77 } });
    expect(
      result.current.applySearch([{ name: 'Kit 77' }, { name: 'Kit 8', barcode: '770' }, { name: 'x' }]),
    ).toHaveLength(2);
  });
});
