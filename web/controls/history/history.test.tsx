import { act, fireEvent, screen, waitFor, within } from '@testing-library/react';
import { FilterProvider } from '../filters/FilterContext';
import { i18n } from '@web/foundation';
import { describe, expect, it } from 'vitest';
import { renderPage, setUpPageServer } from '@web/testing';
import { EntityHistoryDescriber } from './EntityHistoryDescriber';
import { EntityHistoryList } from './EntityHistoryList';
import { HistoryChanges } from './HistoryChanges';
import { HistoryDetailsDialog } from './HistoryDetailsDialog';
import { historyFilterOptions, historyOrderOptions } from './options';
import type { EntityHistory } from './types';

const getServer = setUpPageServer();

const history = (
  description: string | null,
  newData: Record<string, unknown> | null = null,
  extra: Partial<EntityHistory> = {},
): EntityHistory => ({
  id: 1,
  isSuccess: true,
  entityType: 'Kit',
  newData,
  historyType: { id: 1, name: 'Evento', color: 'purple', description },
  createdByUser: { id: 1, name: 'Ana Paula Lima' },
  createdAt: '2026-12-01T08:00:00',
  ...extra,
});

describe('history descriptions', () => {
  it.each([
    ['Status alterado para {status}', { status: 'SUCCESS' }, 'Kit', 'Status alterado para SUCESSO'],
    ['{entity} inspecionado', null, 'Kit', 'kit inspecionado'],
    [
      '{entity} {name} foi para {location}',
      { location: { id: 14, name: 'Arsenal' } },
      'Item',
      'item  foi para Arsenal',
    ],
    ['Movido de {from} para {to}', { to: 'Sala' }, 'Kit', 'Movido de {from} para {to}'],
    ['{entity} inspecionado', null, null, '{entity} inspecionado'],
    [null, { status: 'SUCCESS' }, 'Kit', ''],
  ])('%s with %j (%s) reads %s', (description, newData, entityType, expected) => {
    expect(EntityHistoryDescriber.getDescription(history(description, newData, { entityType }))).toBe(expected);
  });

  it('fills only the first placeholder left, at every occurrence', () => {
    const parts = EntityHistoryDescriber.getDescriptionParts(
      history('{status} e {status} em {location}', { status: 'success', location: { name: 'X' } }),
    );
    expect(parts.text).toBe('SUCESSO e SUCESSO em {location}');
    expect(parts.bold).toBe('SUCESSO');
  });

  it('a value without a text of its own is shown as it came, markup included as text', () => {
    const raw = '<b>alerta</b> {x}';
    expect(EntityHistoryDescriber.getDescription(history('Valor {status}', { status: raw }))).toBe(
      `Valor ${raw.toUpperCase()}`,
    );
    expect(EntityHistoryDescriber.getDescription(history('Valor {status}', { status: 'common:true' }))).toBe(
      'Valor COMMON:TRUE',
    );
    renderPage(<HistoryDetailsDialog open onClose={() => {}} history={history('Valor {status}', { status: raw })} />);
    const shown = document.querySelector('[data-history-section="information"] [data-history-description]')!;
    expect(shown.querySelector('b')?.textContent).toBe(raw.toUpperCase());
    expect(shown.querySelectorAll('b b')).toHaveLength(0);
    expect(shown.textContent).toBe(`Valor ${raw.toUpperCase()}.`);
  });
});

describe('history data rows', () => {
  it('dates in the United States pattern whatever the language; lists, photos and known values', async () => {
    const rows = () =>
      EntityHistoryDescriber.getHistoryData({
        data: {
          startDate: '2024-03-05T14:30:00',
          linkedItems: [{ name: 'A' }, { label: 'B' }],
          tags: ['x', 'y'],
          photo: { url: 'fotos/kit.png' },
          photos: ['a.png'],
          location: { name: 'Arsenal' },
          empty: null,
          isPackage: true,
          note: 'texto livre',
        },
      });
    const expected = [
      { label: 'startDate', value: '03/05/2024 - 14:30' },
      { label: 'linkedItems', value: 'A, B' },
      { label: 'tags', value: 'x, y' },
      { label: 'photo', value: 'fotos/kit.png' },
      { label: 'photos', value: '' },
      { label: 'location', value: 'Arsenal' },
      { label: 'empty', value: '' },
      { label: 'isPackage', value: 'Sim' },
      { label: 'note', value: 'texto livre' },
    ];
    expect(rows()).toEqual(expected);
    await i18n.changeLanguage('es');
    try {
      expect(rows()[0].value).toBe('03/05/2024 - 14:30');
    } finally {
      await i18n.changeLanguage('pt');
    }
  });

  it('the grid shows rows with a label text, pictures apart, and hides the others', () => {
    renderPage(
      <HistoryChanges
        history={history(
          null,
          {
            data: {
              startDate: '2024-03-05T14:30:00',
              createdAt: '2024-03-05T14:30:00',
              photo: { url: 'fotos/kit.png' },
              status: 'success',
              name: '',
            },
          },
          { oldData: { location: { name: 'CME' } } },
        )}
      />,
    );
    const grids = document.querySelectorAll('[data-history-data]');
    expect(grids).toHaveLength(2);
    const rowsOf = (grid: Element) =>
      [...grid.querySelectorAll('[data-history-data-row]')].map((row) => row.textContent);
    expect(rowsOf(grids[0])).toEqual(['Localização:CME']);
    expect(rowsOf(grids[1])).toEqual(['Data de início:03/05/2024 - 14:30', 'Status:Sucesso', 'Nome:-']);
    expect(grids[1].querySelector('img[alt="photo"]')).toHaveAttribute(
      'src',
      expect.stringContaining('/uploads/fotos/kit.png'),
    );
    expect(screen.getByText('De')).toBeInTheDocument();
    expect(screen.getByText('Para')).toBeInTheDocument();
  });
});

function list(id = 1, isFullPage = false) {
  return renderPage(
    <FilterProvider filterOptions={historyFilterOptions} orderOptions={historyOrderOptions}>
      <EntityHistoryList id={id} entity="Kit" isFullPage={isFullPage} />
    </FilterProvider>,
  );
}

const rows = () => document.querySelectorAll('[data-history-row]');
const pageButtons = () =>
  within(document.querySelector('[data-history-pages]') as HTMLElement)
    .getAllByRole('button')
    .map((b) => b.textContent)
    .filter(Boolean);

describe('history list', () => {
  it('23 histories make pages of 11, 11 and 1, or 12 and 11 on a full page', async () => {
    const { unmount } = list();
    await waitFor(() => expect(rows()).toHaveLength(11));
    expect(pageButtons()).toEqual(['1', '2', '3']);
    expect(screen.getByText('23 itens')).toBeInTheDocument();
    fireEvent.click(screen.getByRole('button', { name: '2' }));
    expect(rows()).toHaveLength(11);
    fireEvent.click(screen.getByRole('button', { name: '3' }));
    expect(rows()).toHaveLength(1);
    unmount();
    list(1, true);
    await waitFor(() => expect(rows()).toHaveLength(12));
    expect(pageButtons()).toEqual(['1', '2']);
  });

  it('each row shows the day of the event and, under it, its time', async () => {
    list();
    await waitFor(() => expect(rows()).toHaveLength(11));
    const firstRows = [...rows()].slice(0, 3);
    // Newest first: the 12th at 08:00, then the 11th at 14:00 and at 08:00.
    expect(firstRows.map((row) => row.querySelector('[data-history-time]')?.textContent)).toEqual([
      '08:00',
      '14:00',
      '08:00',
    ]);
    expect(firstRows[1].querySelector('td')?.textContent).toBe('11/12/2614:00');
  });

  it('asks once for the whole history of the entity, newest first, and searches on the page only', async () => {
    const { queryClient } = list();
    await waitFor(() => expect(rows()).toHaveLength(11));
    expect(screen.getByText('Kit Alfa')).toBeInTheDocument();
    const sent = getServer().requestsFor('KitHistories');
    expect(sent).toHaveLength(1);
    expect(sent[0].variables).toEqual({
      orderBy: { createdAt: 'desc' },
      where: { entityType: 'Kit', entityId: 1 },
      source: 'Quiosque de teste',
    });
    fireEvent.change(screen.getByPlaceholderText('Pesquisar'), { target: { value: 'ana paula' } });
    await waitFor(() => expect(rows().length).toBe(7));
    fireEvent.change(screen.getByPlaceholderText('Pesquisar'), { target: { value: 'sucesso' } });
    await waitFor(() => expect(rows().length).toBe(6));
    // The search filters the rows already fetched: nothing is asked of the server again.
    await act(async () => undefined);
    expect(queryClient.isFetching()).toBe(0);
    expect(getServer().requestsFor('KitHistories')).toHaveLength(1);
    fireEvent.change(screen.getByPlaceholderText('Pesquisar'), { target: { value: 'nada disso' } });
    await waitFor(() => expect(document.querySelector('[data-empty-state]')).not.toBeNull());
  });

  it('a failed history is red in the table and in its own colour in the dialog', async () => {
    list();
    await waitFor(() => expect(rows()).toHaveLength(11));
    // The seeded history 2 failed.
    const failed = document.querySelector('[data-history-row="2"]');
    expect(failed).toBeNull();
    fireEvent.click(screen.getByRole('button', { name: '3' }));
    const row = document.querySelector('[data-history-row="1"]') as HTMLElement;
    expect(row).not.toBeNull();
    fireEvent.click(screen.getByRole('button', { name: '2' }));
    const failedRow = document.querySelector('[data-history-row="2"]') as HTMLElement;
    expect(failedRow.querySelector('[data-history-badge]')).toHaveAttribute('data-history-badge', 'red');
    fireEvent.click(within(failedRow).getByRole('button', { name: 'Details' }));
    const dialog = await screen.findByRole('dialog');
    expect(dialog.querySelector('[data-history-section="information"] [data-history-badge]')).toHaveAttribute(
      'data-history-badge',
      'blue',
    );
    expect(within(dialog).getByText('Com Falha')).toBeInTheDocument();
    expect(within(dialog).getByText('01/12/2026 - 14:00')).toBeInTheDocument();
    expect(dialog.querySelector('[data-history-section="entity"]')?.textContent).toContain('Kit Alfa');
    fireEvent.click(within(dialog).getByRole('button', { name: 'Fechar' }));
    await waitFor(() => expect(screen.queryByRole('dialog')).toBeNull());
  });

  it('a failed first read says so in place, without a dialog, and its retry shows the rows', async () => {
    getServer().inject({ operationName: 'KitHistories', error: { message: 'down', code: 'INTERNAL' } });
    list();
    const failure = await screen.findByRole('alert');
    expect(failure).toHaveTextContent('Erro ao carregar dados');
    // Not an empty history, and no error dialog.
    expect(document.querySelector('[data-empty-state]')).toBeNull();
    expect(screen.queryByRole('dialog')).toBeNull();
    fireEvent.click(within(failure).getByRole('button', { name: 'Tentar novamente' }));
    await waitFor(() => expect(rows()).toHaveLength(11));
    expect(screen.queryByRole('alert')).toBeNull();
  });

  it('an entity without history shows the empty state without a message', async () => {
    list(987654);
    await waitFor(() => expect(document.querySelector('[data-empty-state]')).not.toBeNull());
    expect(screen.getByText(/histórico/i)).toBeInTheDocument();
    expect(screen.queryByRole('dialog')).toBeNull();
    expect(screen.queryByRole('alert')).toBeNull();
  });
});
