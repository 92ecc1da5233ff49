import { fireEvent, screen, waitFor, within } from '@testing-library/react';
import { EquipmentCard, FilterProvider, useFilterContext } from '@web/controls';
import { describe, expect, it } from 'vitest';
import { renderPage, setUpPageServer } from '@web/testing';
import type { BatchRow, EquipmentBatch } from '../api/types';
import { batchFilterOptions, batchOrderOptions } from '../model/filters';
import { EquipmentHistoryTab } from './BatchHistoryLists';
import { BatchMaterialsView } from './BatchMaterialsView';
import { BatchTable } from './BatchTable';

const getServer = setUpPageServer();

const kits = [{ kit: { id: 1, name: 'Kit Curativo' } }, { kit: { id: 2, name: 'Kit Grande' } }];
const items = [{ item: { id: 3, name: 'Pinça Kelly' } }];
const shownNames = () =>
  [...document.querySelectorAll('[data-batch-materials] [data-entity-card]')].map(
    (card) => card.querySelector('p')?.textContent,
  );

describe('the batch materials view', () => {
  it('filters by kind and by a name search that ignores case, keeping the term across kinds', async () => {
    renderPage(<BatchMaterialsView equipmentBatchKits={kits} equipmentBatchItems={items} />);
    await waitFor(() => expect(shownNames()).toEqual(['Kit Curativo', 'Kit Grande', 'Pinça Kelly']));
    fireEvent.change(screen.getByRole('searchbox'), { target: { value: 'CURA' } });
    await waitFor(() => expect(shownNames()).toEqual(['Kit Curativo']));
    fireEvent.click(screen.getByRole('button', { name: 'Item' }));
    await waitFor(() => expect(screen.getByText(/^Nenhum item encontrado$/i)).toBeTruthy());
    fireEvent.click(screen.getByRole('button', { name: 'Kit' }));
    await waitFor(() => expect(shownNames()).toEqual(['Kit Curativo']));
  });

  it('gives way to the empty state named after the kind', async () => {
    renderPage(<BatchMaterialsView equipmentBatchItems={items} />);
    fireEvent.click(await screen.findByRole('button', { name: 'Kit' }));
    expect(await screen.findByText(/^Nenhum kit encontrado$/i)).toBeTruthy();
  });

  it('shows only the routine of a test-routine batch, whatever the flags', async () => {
    const batch = { id: 9, batch: 4, testRoutine: { id: 1, name: 'Bowie-Dick' } } as EquipmentBatch;
    renderPage(<BatchMaterialsView equipmentBatch={batch} equipmentBatchKits={kits} />);
    expect(await screen.findByText('Bowie-Dick')).toBeTruthy();
    expect(screen.queryByText('Último lote vinculado')).toBeNull();
    expect(screen.queryByRole('searchbox')).toBeNull();
    expect(document.querySelector('[data-batch-materials]')).toBeNull();
  });
});

describe('the equipment card', () => {
  it.each([
    ['a batch of material', null, true],
    ['a test routine', { id: 1, name: 'Bowie-Dick' }, false],
  ])('shows the expiry for %s: %s', async (_, testRoutine, expiry) => {
    renderPage(
      <EquipmentCard
        name="Autoclave 2"
        equipmentBatch={{
          batch: 7,
          status: 'FAILURE',
          expirationDate: '2026-09-01T10:00:00Z',
          reason: 'x',
          testRoutine,
        }}
        isFailureReason
      />,
    );
    expect(await screen.findByText('Falha')).toBeTruthy();
    expect(screen.getByText('Motivo da falha:')).toBeTruthy();
    expect(Boolean(screen.queryByText('Data de validade:'))).toBe(expiry);
    // Empty values hide their rows.
    expect(screen.queryByText('Licença:')).toBeNull();
  });

  it('names the batch creation row beside the equipment creation', async () => {
    renderPage(
      <EquipmentCard
        name="Autoclave 2"
        createdAt="2026-02-01T08:00:00"
        equipmentBatch={{ batch: 7, createdAt: '2026-03-05T09:30:00' }}
      />,
    );
    expect((await screen.findByText('Criação do lote:')).nextElementSibling?.textContent).toBe('05/03/2026 às 09:30');
    expect(screen.getByText('Data de criação:').nextElementSibling?.textContent).toBe('01/02/2026 às 08:00');
  });
});

describe('the batch table', () => {
  const row = (extra: Partial<BatchRow>): BatchRow => ({
    id: 1,
    batch: 12,
    status: 'PENDING',
    createdAt: '2026-03-01T09:00:00.000Z',
    equipment: { id: 3, name: 'Autoclave Plasma' },
    ...extra,
  });

  it('names the routine beside the number, counts the materials and opens the batch', async () => {
    const opened: [number, number][] = [];
    renderPage(
      <FilterProvider>
        <BatchTable
          batches={[
            row({ id: 4, testRoutine: { id: 1, name: 'Bowie-Dick' } }),
            row({ id: 5, equipmentBatchKits: [{ id: 1 }, { id: 2 }], equipmentBatchItems: [{ id: 3 }] }),
          ]}
          onClick={(equipmentId, batchId) => opened.push([equipmentId, batchId])}
        />
      </FilterProvider>,
    );
    const routine = await waitFor(() => document.querySelector<HTMLElement>('[data-batch-row="4"]')!);
    expect(within(routine).getByText('12 - Bowie-Dick')).toBeTruthy();
    expect(within(routine).getByText('Aguardando validação')).toBeTruthy();
    expect(routine.querySelector('[data-material-count]')?.textContent).toBe('0');
    const materials = document.querySelector<HTMLElement>('[data-batch-row="5"]')!;
    expect(materials.querySelector('[data-material-count]')?.textContent).toBe('3');
    fireEvent.click(within(materials).getByRole('button'));
    expect(opened).toEqual([[3, 5]]);
  });
});

describe('the history of an equipment', () => {
  function Where() {
    const { adjustedFiltersQuery, orderBy } = useFilterContext();
    return <output data-testid="where">{JSON.stringify({ where: adjustedFiltersQuery, orderBy })}</output>;
  }

  it('searches by the digits typed alone, as a batch number, newest first', async () => {
    renderPage(
      <FilterProvider filterOptions={batchFilterOptions} orderOptions={batchOrderOptions} searchFields={['batch']}>
        <EquipmentHistoryTab id={2} />
        <Where />
      </FilterProvider>,
    );
    const search = await screen.findByPlaceholderText('Pesquisar por lote');
    await waitFor(() => expect(document.querySelectorAll('[data-batch-row]')).toHaveLength(3));
    fireEvent.input(search, { target: { value: '0a0-7 ' } });
    expect((search as HTMLInputElement).value).toBe('007');
    fireEvent.change(search, { target: { value: '007' } });
    await waitFor(() =>
      expect(JSON.parse(screen.getByTestId('where').textContent!)).toEqual({
        where: { batch: { equals: 7 } },
        orderBy: { createdAt: 'desc' },
      }),
    );
    await waitFor(() => {
      const sent = getServer().requestsFor('BatchesByEquipmentWithPagination').at(-1);
      expect(sent?.variables).toMatchObject({ id: 2, where: { batch: { equals: 7 } }, orderBy: { createdAt: 'desc' } });
    });
  });
});
