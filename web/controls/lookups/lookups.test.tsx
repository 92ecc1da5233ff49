import { fireEvent, screen, waitFor } from '@testing-library/react';
import { QueryClient } from '@tanstack/react-query';
import { describe, expect, it } from 'vitest';
import { serverQueryKey, typedDocument } from '@web/foundation';
import { FormContainer } from '../form/FormContainer';
import { useFormContext } from '../form/FormContext';
import { renderPage } from '@web/testing';
import { grownWindow, matchingSuggestions } from './AutocompleteField';
import { LookupSelect, lookupOptions } from './LookupSelect';

const Document = typedDocument<{ id: number; name: string }[]>('query Types { types { id name } }');

function Values() {
  const { form } = useFormContext();
  return <pre data-testid="values">{JSON.stringify(form.watch())}</pre>;
}

// The lookup's answer already in the server-state cache, as if the server had sent it.
function withLookup(records: { id: number; name: string }[]) {
  const queryClient = new QueryClient({ defaultOptions: { queries: { retry: false, staleTime: Infinity } } });
  queryClient.setQueryData(serverQueryKey(Document, undefined), records);
  return queryClient;
}

describe('lookup select', () => {
  it('sorts by name in the locale', () => {
    expect(
      lookupOptions(
        [
          { id: 2, name: 'Ébano' },
          { id: 1, name: 'Zinco' },
          { id: 3, name: 'abacate' },
        ],
        'pt',
      ).map((option) => option.label),
    ).toEqual(['abacate', 'Ébano', 'Zinco']);
  });

  it.each([
    { records: [{ id: 4, name: 'Vapor' }], chosen: { label: 'Vapor', value: 4 } },
    {
      records: [
        { id: 4, name: 'Vapor' },
        { id: 5, name: 'Plasma' },
      ],
      chosen: undefined,
    },
  ])('with $records.length record(s) an empty field becomes $chosen', async ({ records, chosen }) => {
    renderPage(
      <FormContainer defaultValues={{}}>
        <LookupSelect name="type" query={Document} />
        <Values />
      </FormContainer>,
      { queryClient: withLookup(records) },
    );
    await waitFor(() => expect(JSON.parse(screen.getByTestId('values').textContent!).type).toEqual(chosen));
  });

  it('a stored record { id, name } shows as the choice, in capitals', async () => {
    renderPage(
      <FormContainer defaultValues={{ type: { id: 5, name: 'Plasma' } }}>
        <LookupSelect name="type" query={Document} />
      </FormContainer>,
      {
        queryClient: withLookup([
          { id: 4, name: 'Vapor' },
          { id: 5, name: 'Plasma' },
        ]),
      },
    );
    const select = document.querySelector('select[name="type"]') as HTMLSelectElement;
    await waitFor(() => expect(select.value).toBe('5'));
    expect(select.selectedOptions[0].textContent).toBe('PLASMA');
    fireEvent.change(select, { target: { value: '4' } });
    await waitFor(() => expect(select.value).toBe('4'));
  });
});

describe('autocomplete suggestions', () => {
  const names = Array.from({ length: 50 }, (_, index) => ({
    id: index,
    name: index < 45 ? `Dr. XaBc ${index}` : `Outro ${index}`,
  }));

  it('offers every name holding the text, in any case and at any position', () => {
    expect(matchingSuggestions(names, 'abc')).toHaveLength(45);
    expect(matchingSuggestions(names, '')).toHaveLength(50);
    expect(matchingSuggestions(undefined, 'abc')).toEqual([]);
  });

  it.each([
    { end: 20, scrolled: 0.5, next: 20 },
    { end: 20, scrolled: 0.81, next: 40 },
    { end: 40, scrolled: 0.9, next: 45 },
    { end: 45, scrolled: 1, next: 45 },
  ])('a window ending at $end scrolled to $scrolled ends at $next', ({ end, scrolled, next }) => {
    const scrollable = 1000;
    expect(grownWindow(end, 45, scrolled * scrollable, scrollable + 300, 300)).toBe(next);
  });
});
