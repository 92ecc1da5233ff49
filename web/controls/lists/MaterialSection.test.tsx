import { fireEvent, within } from '@testing-library/react';
import { describe, expect, it } from 'vitest';
import { renderPage } from '@web/testing';
import type { MaterialRecord } from './entities';
import { filterBySelection, MaterialSection } from './MaterialSection';

const inUse = { id: 4, name: 'Em uso' };
const stored = { id: 1, name: 'Armazenado' };
const room = { id: 3, name: 'Sala 01' };
const kits: MaterialRecord[] = [
  { id: 1, name: 'Kit Pinça', entity: 'Kit', status: stored, kitItems: [] },
  { id: 2, name: 'Kit Gastro', entity: 'Kit', status: inUse, kitItems: [] },
];
const items: MaterialRecord[] = [
  { id: 7, name: 'Pinça Allis', entity: 'Item', status: inUse, location: room },
  { id: 8, name: 'Porta-agulha', entity: 'Item', status: stored, location: null },
];

describe('a material section', () => {
  it.each([
    ['no choice keeps all', {}, [7, 8]],
    ['a status keeps the records in it', { statusId: [{ value: 4 }] }, [7]],
    ['two statuses keep either', { statusId: [{ value: 4 }, { value: 1 }] }, [7, 8]],
    ['a location leaves out records with none', { locationId: [{ value: 3 }] }, [7]],
    ['every filter must hold', { statusId: [{ value: 1 }], locationId: [{ value: 3 }] }, []],
  ])('%s', (_, selected, ids) => {
    expect(filterBySelection(items, selected).map((record) => record.id)).toEqual(ids);
  });

  it('has a header of its own: searching the items leaves the kits and their view as they are', () => {
    renderPage(
      <>
        <MaterialSection title="Kits" entity="Kit" records={kits} data-section="kits" />
        <MaterialSection title="Itens" entity="Item" records={items} data-section="items" />
      </>,
    );
    const kitSection = within(document.querySelector<HTMLElement>('[data-section="kits"]')!);
    const itemSection = within(document.querySelector<HTMLElement>('[data-section="items"]')!);
    fireEvent.change(itemSection.getByRole('searchbox'), { target: { value: 'porta' } });
    expect(itemSection.queryByText('Pinça Allis')).toBeNull();
    expect(itemSection.getByText('Porta-agulha')).toBeTruthy();
    expect(kitSection.getByText('Kit Pinça')).toBeTruthy();
    expect(kitSection.getByText('Kit Gastro')).toBeTruthy();

    fireEvent.click(itemSection.getByRole('button', { name: 'Toggle view mode' }));
    expect(document.querySelector('[data-section="items"] [data-entity-list]')?.getAttribute('data-entity-list')).toBe(
      'GRID2',
    );
    expect(document.querySelector('[data-section="kits"] [data-entity-list]')?.getAttribute('data-entity-list')).toBe(
      'GRID3',
    );

    // A search that leaves nothing keeps the header, so it can be undone.
    fireEvent.change(itemSection.getByRole('searchbox'), { target: { value: 'nada' } });
    expect(itemSection.getByRole('searchbox')).toBeTruthy();
    fireEvent.change(itemSection.getByRole('searchbox'), { target: { value: '' } });
    expect(itemSection.getByText('Pinça Allis')).toBeTruthy();
  });
});
