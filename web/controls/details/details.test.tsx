import { fireEvent, screen, waitFor, within } from '@testing-library/react';
import { commonOrderOptions, FilterProvider, useFilterContext } from '../filters/FilterContext';
import { describe, expect, it } from 'vitest';
import { renderPage, setUpPageServer } from '@web/testing';
import { itemFilterOptions } from './itemFilterOptions';
import { KitDetails } from './KitDetails';
import { KitItemDetails } from './KitItemDetails';
import { KitItemPanel } from './KitItemPanel';
import { KitItemsBrowser } from './KitItemsBrowser';

const getServer = setUpPageServer();

const value = (label: string) => document.querySelector(`[data-detail-value="${label}"]`)?.textContent;

describe('kit, item and kit item panels', () => {
  it('the kit panel counts its items or the fallback list, and shows observation and divergence only when set', () => {
    const kitItems = Array.from({ length: 5 }, (_, id) => ({ id }));
    const { unmount } = renderPage(
      <KitDetails kit={{ name: 'Kit Cardio', kitItems, status: { name: 'Disponível', variant: 'SUCCESS' } }} />,
    );
    expect(value('label:items')).toBe('5');
    expect(document.querySelector('[data-detail-row="label:observation"]')).toBeNull();
    expect(document.querySelector('[data-divergence]')).toBeNull();
    expect(document.querySelector('[data-status-badge]')?.textContent).toBe('Disponível');
    unmount();
    renderPage(
      <KitDetails
        kit={{ kitItems, description: 'Conferir', hasWeightDivergence: true }}
        kitItems={[1, 2, 3]}
        medicalSpecialty="Ortopedia"
      />,
    );
    expect(value('label:items')).toBe('3');
    expect(value('label:medicalSpecialty')).toBe('Ortopedia');
    expect(screen.getByText('Conferir')).toBeInTheDocument();
    // The observation is one row across both columns, its label and value on one line (its capitals
    // come from the style sheet: the browser spec of the kit panel reads them).
    const observation = document.querySelector('[data-detail-row="label:observation"]')!;
    expect(observation.children).toHaveLength(1);
    expect(observation).toHaveTextContent(/^Observação: Conferir$/);
    expect(document.querySelector('[data-divergence]')).not.toBeNull();
  });

  // Its capitals come from the style sheet: the browser spec of the kit item panel reads them.
  it('a kit item that is a package says so; without a kit there is no linked kit', () => {
    renderPage(<KitItemDetails kitItem={{ id: 1, name: 'Pinça', isPackage: true }} />);
    expect(value('label:isPackage')).toBe('Sim');
    expect(screen.queryByText('Kit vinculado ao Item')).toBeNull();
    expect(document.querySelector('[data-detail-row="label:itemType"]')).toBeNull();
  });

  it('the kit item panel carries the status of its kit', () => {
    renderPage(
      <KitItemPanel kitItem={{ id: 1, name: 'Pinça', kit: { status: { name: 'Expurgo', variant: 'DANGER' } } }} />,
    );
    expect(document.querySelector('[data-status-badge]')?.textContent).toBe('Expurgo');
  });

  it('pressing the linked kit without a close action opens the kit in the stock view', async () => {
    const { router } = renderPage(
      <KitItemDetails kitItem={{ id: 1, name: 'Pinça', kit: { id: 4, name: 'Kit Cardio' } }} />,
      { path: '/x' },
    );
    fireEvent.click(document.querySelector('[data-linked-kit]')!);
    await waitFor(() => expect(router.state.location.pathname).toBe('/stock-view/kit/4'));
  });
});

function ChooseTypes({ ids }: { ids: number[] }) {
  const { applyFilters } = useFilterContext();
  return (
    <button onClick={() => applyFilters({ itemTypeId: ids.map((id) => ({ value: id, label: String(id) })) })}>
      escolher
    </button>
  );
}

function browse(id: number, ids: number[] = []) {
  return renderPage(
    <FilterProvider filterOptions={itemFilterOptions} orderOptions={commonOrderOptions}>
      <ChooseTypes ids={ids} />
      <KitItemsBrowser id={id} />
    </FilterProvider>,
  );
}

const itemNames = () => [...document.querySelectorAll('[data-image-card]')].map((card) => card.textContent);

describe('kit items browser', () => {
  it('pages the items on the page: the third page of 12 holds items 25 to 30', async () => {
    browse(1);
    await waitFor(() => expect(itemNames()).toHaveLength(12));
    // The count and the pager may come a render after the first page's names.
    expect(await screen.findByText('30 itens')).toBeInTheDocument();
    const pages = await waitFor(() => {
      const pager = document.querySelector<HTMLElement>('[data-pages]');
      if (!pager) throw new Error('no pager yet');
      return pager;
    });
    fireEvent.click(await within(pages).findByRole('button', { name: '3' }));
    await waitFor(() =>
      expect(itemNames()).toEqual(['Item 25', 'Item 26', 'Item 27', 'Item 28', 'Item 29', 'Item 30']),
    );
  });

  it('sends the chosen item types under `in` and lists what the server kept', async () => {
    browse(1, [1, 2]);
    await waitFor(() => expect(itemNames()).toHaveLength(12));
    fireEvent.click(screen.getByText('escolher'));
    await waitFor(() => expect(screen.getByText('20 itens')).toBeInTheDocument());
    const last = getServer().requestsFor('KitWithFilteredItems').at(-1)!;
    expect(last.variables).toMatchObject({ id: 1, whereKitItems: { itemTypeId: { in: [1, 2] } } });
  });

  it('a kit without items says so; a filter that keeps nothing shows the empty state', async () => {
    const { unmount } = browse(2);
    await screen.findByText('Instrumental Avulso');
    unmount();
    getServer().data.kits[0].kitItems = getServer().data.kits[0].kitItems.filter(
      (item: { itemType: { id: number } }) => item.itemType.id !== 3,
    );
    browse(1, [3]);
    await waitFor(() => expect(itemNames()).toHaveLength(12));
    fireEvent.click(screen.getByText('escolher'));
    await waitFor(() => expect(document.querySelector('[data-empty-state]')).not.toBeNull());
    expect(screen.queryByText('Instrumental Avulso')).toBeNull();
  });

  it('an item without a photo shows the placeholder picture, one with a photo its own', async () => {
    const kit = getServer().data.kits.find((record: { id: number }) => record.id === 4);
    kit.kitItems[1].photo = 'photos/kit.png';
    browse(4);
    await waitFor(() => expect(itemNames()).toHaveLength(5));
    const pictures = [...document.querySelectorAll('[data-image-card] img')].map((img) => img.getAttribute('src'));
    expect(pictures).toHaveLength(5);
    expect(pictures[0]).toBe('/img/placeholder.svg');
    expect(pictures[1]).toMatch(/\/uploads\/photos\/kit\.png$/);
    expect(pictures.slice(2)).toEqual(Array(3).fill('/img/placeholder.svg'));
  });

  it('pressing an item opens its dialog; pressing its kit closes it and stays on the page', async () => {
    const { router } = browse(4);
    await waitFor(() => expect(itemNames()).toHaveLength(5));
    fireEvent.click(screen.getByText('Item 02'));
    const dialog = await screen.findByRole('dialog');
    await within(dialog).findByText('Kit vinculado ao Item');
    expect(getServer().requestsFor('KitItem').at(-1)!.variables).toMatchObject({ id: 4002 });
    fireEvent.click(dialog.querySelector('[data-linked-kit]')!);
    await waitFor(() => expect(screen.queryByRole('dialog')).toBeNull());
    expect(router.state.location.pathname).toBe('/');
    expect(itemNames()).toHaveLength(5);
  });
});
