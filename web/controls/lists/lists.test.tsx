import { act, fireEvent, screen, within } from '@testing-library/react';
import { describe, expect, it, vi } from 'vitest';
import { FilterProvider, useFilterContext } from '../filters/FilterContext';
import { renderPage } from '@web/testing';
import { EntityCard, EntityList, MaterialCard, MaterialList } from './cards';
import type { MaterialRecord } from './entities';
import { ImageViewer } from './ImageViewer';

const item: MaterialRecord = {
  id: 7,
  name: 'Pinça',
  entity: 'Item',
  photo: '/img/a.png',
  linkedItem: { items: [{}, {}, {}] },
};
const kitWithoutItems: MaterialRecord = { id: 1, name: 'Kit vazio', entity: 'Kit', photo: '/img/k.png', kitItems: [] };

function TableMode() {
  const { viewMode, toggleViewMode } = useFilterContext();
  return (
    <button type="button" onClick={toggleViewMode}>
      {viewMode}
    </button>
  );
}

function inTable(ui: React.ReactNode) {
  renderPage(
    <FilterProvider>
      <TableMode />
      {ui}
    </FilterProvider>,
  );
  fireEvent.click(screen.getByText('GRID3'));
  fireEvent.click(screen.getByText('GRID2'));
}

describe('cards', () => {
  it('the delete button deletes without opening the card; the eye opens only the viewer', () => {
    const onClick = vi.fn();
    const onDelete = vi.fn();
    renderPage(<EntityCard data={item} onClick={onClick} onDelete={onDelete} />);
    fireEvent.click(screen.getByRole('button', { name: 'Delete' }));
    expect(onDelete).toHaveBeenCalledTimes(1);
    expect(onClick).not.toHaveBeenCalled();
    fireEvent.click(screen.getByRole('button', { name: 'Preview' }));
    expect(onClick).not.toHaveBeenCalled();
    expect(document.querySelector('[data-image-viewer]')).not.toBeNull();
  });

  it('an item whose linked group holds three items shows 2 on its card and 3 in its table row', () => {
    renderPage(<MaterialCard data={item} showItemCount />);
    expect(document.querySelector('[data-card-text]')?.textContent).toBe('2 Itens vinculados');
    inTable(<EntityList entity="Item" data={[item]} />);
    expect(document.querySelector('[data-linked-count]')?.textContent).toBe('3');
  });

  it('a kit without items still has its (empty) item-count cell in the table', () => {
    inTable(<EntityList entity="Kit" data={[kitWithoutItems]} handleSelect={vi.fn()} />);
    const row = document.querySelector('[data-kit-row="1"]')!;
    expect(row.querySelectorAll('td')).toHaveLength(5);
    expect(row.querySelector('[data-item-count]')?.textContent).toBe('');
    expect(document.querySelectorAll('thead th')).toHaveLength(5);
  });

  it('deleting a read material asks first and passes the position', async () => {
    const onDelete = vi.fn();
    renderPage(<MaterialList entities={[kitWithoutItems, { ...item, id: 1 }]} onDelete={onDelete} />);
    fireEvent.click(screen.getAllByRole('button', { name: 'Delete' })[1]);
    expect(onDelete).not.toHaveBeenCalled();
    const dialog = await screen.findByRole('dialog');
    expect(within(dialog).getByText('Excluir Item')).toBeTruthy();
    fireEvent.click(within(dialog).getByRole('button', { name: 'Excluir' }));
    expect(onDelete).toHaveBeenCalledWith(1);
  });
});

describe('a material without a photo', () => {
  const withoutPhoto: MaterialRecord = { id: 9, name: 'Tesoura', entity: 'Item' };
  const photoOf = {
    card: () => document.querySelector('[data-card-photo]')?.getAttribute('data-card-photo'),
    row: () => document.querySelector('[data-kit-row] img')?.getAttribute('src'),
  };
  it.each([
    ['card', () => renderPage(<MaterialCard data={withoutPhoto} />)],
    ['row', () => inTable(<EntityList entity="Item" data={[withoutPhoto]} />)],
  ] as const)('shows the placeholder picture on its %s, as everywhere', (kind, render) => {
    render();
    expect(photoOf[kind]()).toBe('/img/placeholder.svg');
  });

  it('a photo is shown as it is stored', () => {
    renderPage(<MaterialCard data={item} />);
    expect(photoOf.card()).toBe('/img/a.png');
  });
});

describe('entity list without records', () => {
  it.each([
    { search: '', shows: 'fallback' },
    { search: 'abc', shows: 'empty state' },
  ])('with search "$search" it shows the $shows', ({ search, shows }) => {
    function Search() {
      const { handleSearchChange } = useFilterContext();
      return (
        <button type="button" onClick={() => handleSearchChange(search)}>
          search
        </button>
      );
    }
    renderPage(
      <FilterProvider>
        <Search />
        <EntityList entity="Kit" data={[]} fallback="Leia um kit" />
      </FilterProvider>,
    );
    fireEvent.click(screen.getByText('search'));
    expect(Boolean(document.querySelector('[data-list-fallback]'))).toBe(shows === 'fallback');
    expect(Boolean(document.querySelector('[data-empty-state]'))).toBe(shows === 'empty state');
  });
});

describe('image viewer', () => {
  it('one image without a name: no previous or next, "Imagem" as title; the wheel never zooms below 1', async () => {
    vi.useFakeTimers();
    renderPage(<ImageViewer images={[{ photo: '/img/a.png' }]} onClose={vi.fn()} />);
    const viewer = document.querySelector('[data-image-viewer]') as HTMLElement;
    expect(viewer.querySelector('[data-image-title]')?.textContent).toBe('Imagem');
    expect(viewer.dataset.phase).toBe('1');
    await act(async () => vi.advanceTimersByTime(100));
    expect(viewer.dataset.phase).toBe('2');
    await act(async () => vi.advanceTimersByTime(600 + 200));
    expect(viewer.dataset.phase).toBe('3');
    expect(viewer.dataset.zoom).toBe('1.5000');
    await act(async () => vi.advanceTimersByTime(1300));
    expect(viewer.dataset.phase).toBe('0');
    expect(screen.queryByRole('button', { name: 'Previous' })).toBeNull();
    expect(screen.getByRole('button', { name: 'Sair' })).toBeTruthy();
    for (let turn = 0; turn < 5; turn += 1) fireEvent.wheel(viewer, { deltaY: 100 });
    await act(async () => vi.advanceTimersByTime(20));
    expect(viewer.dataset.zoom).toBe('1.0000');
    fireEvent.wheel(viewer, { deltaY: -100 });
    fireEvent.wheel(viewer, { deltaY: -100 });
    await act(async () => vi.advanceTimersByTime(19));
    expect(viewer.dataset.zoom).toBe('1.0000');
    await act(async () => vi.advanceTimersByTime(1));
    expect(viewer.dataset.zoom).toBe((1.07 * 1.07).toFixed(4));
    vi.useRealTimers();
  });
});
