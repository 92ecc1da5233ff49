import { act, fireEvent, screen, waitFor, within } from '@testing-library/react';
import { typedDocument, type ListQueryVariables, type PagedList } from '@web/foundation';
import { renderPage, setUpPageServer } from '@web/testing';
import { describe, expect, it } from 'vitest';
import { commonOrderOptions, FilterProvider, useFilterContext } from './FilterContext';
import { FilterDialog, ListSearchBar } from './ListHeader';
import { PageSizeSelect } from './PageSizeSelect';
import { useFilteredList } from './useFilteredList';

// A paginated list as the feature screens have them: one page of records and the count of all.
const NamePageDocument = typedDocument<PagedList<{ id: number; name: string }>, ListQueryVariables>(`
  query HarnessNamePage($skip: Int, $take: Int, $orderBy: JSON, $where: JSON) {
    harnessNamePage(skip: $skip, take: $take, orderBy: $orderBy, where: $where) {
      total
      list { id name }
    }
  }
`);

const server = setUpPageServer();

function NameList() {
  const { rows, isError } = useFilteredList(NamePageDocument);
  const { applyOrderBy } = useFilterContext();
  return (
    <>
      <button onClick={() => applyOrderBy(commonOrderOptions.nameDesc)}>ordenar</button>
      <ul data-failed={isError}>
        {rows.map((row) => (
          <li key={row.id}>{row.name}</li>
        ))}
      </ul>
    </>
  );
}

function renderList() {
  renderPage(
    <FilterProvider>
      <ListSearchBar />
      <NameList />
      <PageSizeSelect />
    </FilterProvider>,
  );
}

const shownNames = () => screen.queryAllByRole('listitem').map((item) => item.textContent);
const lastVariables = () => {
  const { source: _source, ...variables } = server().requestsFor('HarnessNamePage').at(-1)!.variables ?? {};
  return variables;
};
const pageButton = (name: string) =>
  within(document.querySelector('[data-pages]') as HTMLElement).getByRole('button', { name });

describe('a list the server pages', () => {
  it("sends the context's page, search and order, shows the answer's rows and pages by its total", async () => {
    renderList();
    await waitFor(() => expect(shownNames()).toHaveLength(12));
    expect(lastVariables()).toEqual({ skip: 0, take: 12, where: {} });
    expect(screen.getByText('50 itens')).toBeInTheDocument();

    fireEvent.click(pageButton('5'));
    await waitFor(() => expect(shownNames()).toEqual(['Outro 49', 'Outro 50']));
    expect(lastVariables()).toEqual({ skip: 48, take: 12, where: {} });

    fireEvent.click(screen.getByText('ordenar'));
    await waitFor(() => expect(lastVariables()).toEqual({ skip: 0, take: 12, orderBy: { name: 'desc' }, where: {} }));

    fireEvent.change(screen.getByRole('searchbox'), { target: { value: 'xabc 0' } });
    await waitFor(() => expect(screen.getByText('9 itens')).toBeInTheDocument());
    expect(lastVariables()).toEqual({
      skip: 0,
      take: 12,
      orderBy: { name: 'desc' },
      where: { name: { contains: 'xabc 0' } },
    });
    expect(shownNames()).toHaveLength(9);
    expect(pageButton('1')).toHaveAttribute('aria-current', 'page');
    expect(
      within(document.querySelector('[data-pages]') as HTMLElement).queryByRole('button', { name: '2' }),
    ).toBeNull();
  });

  it('a failed answer shows no rows and keeps the last total', async () => {
    renderList();
    await waitFor(() => expect(shownNames()).toHaveLength(12));
    // The pager follows the answer's total, which can land a render after the rows.
    const second = await waitFor(() => pageButton('2'));
    server().inject({ operationName: 'HarnessNamePage', error: { message: 'Falhou' } });
    fireEvent.click(second);
    await waitFor(() => expect(document.querySelector('ul')).toHaveAttribute('data-failed', 'true'));
    expect(lastVariables()).toMatchObject({ skip: 12 });
    expect(shownNames()).toEqual([]);
    expect(screen.getByText('50 itens')).toBeInTheDocument();
  });
});

describe('the filter dialog', () => {
  it('closed with Escape, it opens again with one press of the filter button', async () => {
    renderPage(
      <FilterProvider>
        <ListSearchBar />
        <FilterDialog />
      </FilterProvider>,
    );
    for (let round = 0; round < 2; round += 1) {
      fireEvent.click(screen.getByRole('button', { name: 'Filter' }));
      await screen.findByText('Limpar filtro');
      // The toolkit listens for Escape from the frame after the dialog came in.
      await act(() => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))));
      fireEvent.keyDown(document.body, { key: 'Escape' });
      await waitFor(() => expect(screen.queryByText('Limpar filtro')).toBeNull());
    }
  });
});
