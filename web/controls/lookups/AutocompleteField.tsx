import { Box, Input, Spinner, Text } from '@web/foundation/ui';
import { css } from 'styled-system/css';
import { memo, useCallback, useEffect, useMemo, useRef, useState, type UIEvent } from 'react';
import { T, useServerQuery, type Variables } from '@web/foundation';
import { FieldErrorText, FieldLabel, useShownError } from '../form/FormField';
import { useFormContext } from '../form/FormContext';

export const SUGGESTION_WINDOW = 20;

// Classes built once: the field is drawn at every key typed into it, and style props are read each time.
const plainInput = css({
  mt: '2',
  border: 'none',
  boxShadow: '0 0 0 1px {colors.gray.400}',
  rounded: 'lg',
  fontSize: '2xl',
  h: '16',
  textTransform: 'uppercase',
});
const errorInput = css({
  mt: '2',
  border: 'none',
  boxShadow: '0 0 0 2px {colors.red.500}',
  rounded: 'lg',
  fontSize: '2xl',
  h: '16',
  textTransform: 'uppercase',
});

import type { LookupDocument, LookupRecord } from './lookupDocument';

export interface AutocompleteFieldProps {
  name: string;
  query: LookupDocument;
  params?: Variables;
  maxLenght?: number;
  debounceMs?: number;
  label?: string;
  placeholder?: string;
  required?: boolean;
  shouldFocusError?: boolean;
}

export function matchingSuggestions(records: LookupRecord[] | undefined, search: string): LookupRecord[] {
  if (!records) return [];
  if (!search) return records;
  const needle = search.toLowerCase();
  return records.filter((record) => record.name.toLowerCase().includes(needle));
}

/** The window grows by 20 once the list is scrolled past 80 % of its scrollable height. */
export function grownWindow(
  end: number,
  total: number,
  scrollTop: number,
  scrollHeight: number,
  clientHeight: number,
): number {
  const scrollable = scrollHeight - clientHeight;
  if (end >= total || scrollable <= 0 || scrollTop / scrollable < 0.8) return end;
  return Math.min(end + SUGGESTION_WINDOW, total);
}

export function AutocompleteField({
  name,
  query,
  params,
  maxLenght = 70,
  debounceMs = 300,
  label,
  placeholder,
  required = true,
  shouldFocusError = true,
}: AutocompleteFieldProps) {
  const { form } = useFormContext();
  const [text, setText] = useState<string>(() => String(form.getValues(name) ?? ''));
  const [search, setSearch] = useState(text);
  const [end, setEnd] = useState(SUGGESTION_WINDOW);
  const [open, setOpen] = useState(false);
  const { error, shown } = useShownError(name, shouldFocusError);

  // The search follows the text after a quiet moment; leaving cancels a pending one.
  useEffect(() => {
    const timer = setTimeout(() => {
      setSearch(text);
      setEnd(SUGGESTION_WINDOW);
    }, debounceMs);
    return () => clearTimeout(timer);
  }, [text, debounceMs]);

  const variables = useMemo(() => ({ ...(params ?? {}), search }), [params, search]);
  const lookup = useServerQuery(query, variables);
  const suggestions = useMemo(() => matchingSuggestions(lookup.data, search), [lookup.data, search]);

  const change = (next: string) => {
    setText(next);
    form.setValue(name, next, { shouldValidate: true, shouldDirty: true });
  };
  const latestChange = useRef(change);
  latestChange.current = change;
  const pick = useCallback((next: string) => {
    latestChange.current(next);
    setOpen(false);
  }, []);
  const grow = useCallback(
    (list: HTMLDivElement) =>
      setEnd((current) =>
        grownWindow(current, suggestions.length, list.scrollTop, list.scrollHeight, list.clientHeight),
      ),
    [suggestions.length],
  );

  return (
    <Box w="full" position="relative" data-field={name}>
      <FieldLabel label={label ?? name} required={required} />
      <Input
        name={name}
        value={text}
        maxLength={maxLenght}
        placeholder={placeholder}
        autoComplete="off"
        className={shown ? errorInput : plainInput}
        onChange={(event) => change(event.target.value)}
        onFocus={() => setOpen(true)}
        onBlur={() => setOpen(false)}
      />
      {open && (
        <Suggestions suggestions={suggestions} end={end} fetching={lookup.isFetching} onPick={pick} onScroll={grow} />
      )}
      {shown && <FieldErrorText error={error} />}
    </Box>
  );
}

/**
 * The open list of suggestions. It follows the search, which waits for a quiet moment, so a key in
 * the field leaves it as it is drawn.
 */
const Suggestions = memo(function Suggestions({
  suggestions,
  end,
  fetching,
  onPick,
  onScroll,
}: {
  suggestions: LookupRecord[];
  end: number;
  fetching: boolean;
  onPick: (name: string) => void;
  onScroll: (list: HTMLDivElement) => void;
}) {
  return (
    <Box
      position="absolute"
      zIndex={20}
      left="0"
      right="0"
      bg="white"
      maxH="300px"
      overflowY="auto"
      boxShadow="md"
      rounded="md"
      data-suggestions
      data-shown={Math.min(end, suggestions.length)}
      onScroll={(event: UIEvent<HTMLDivElement>) => onScroll(event.currentTarget)}
    >
      {fetching && <Spinner size="sm" m="2" />}
      {suggestions.length === 0 ? (
        <Text p="3" color="gray.500">
          {T('response:noResults')}
        </Text>
      ) : (
        suggestions.slice(0, end).map((record) => (
          <Box
            key={record.id}
            px="4"
            py="3"
            cursor="pointer"
            textTransform="uppercase"
            _hover={{ bg: 'gray.100' }}
            data-suggestion
            // Chosen on mouse-down, before the input's blur closes the list.
            onMouseDown={(event) => {
              event.preventDefault();
              onPick(record.name);
            }}
          >
            {record.name}
          </Box>
        ))
      )}
    </Box>
  );
});
