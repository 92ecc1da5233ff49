import { Box, NativeSelect, Spinner } from '@web/foundation/ui';
import { useEffect, useMemo } from 'react';
import { T, useServerQuery, type Variables } from '@web/foundation';
import { FieldErrorText, FieldLabel, useShownError } from '../form/FormField';
import { useFormContext } from '../form/FormContext';
import type { Option } from '../form/schema';

import type { LookupDocument, LookupRecord } from './lookupDocument';

export interface LookupSelectProps {
  query: LookupDocument;
  params?: Variables;
  name: string;
  label?: string;
  placeholder?: string;
  required?: boolean;
  disabled?: boolean;
  shouldFocusError?: boolean;
}

export function lookupOptions(records: LookupRecord[] | undefined, locale?: string): Option[] {
  return (records ?? [])
    .map((record) => ({ label: record.name, value: record.id }))
    .sort((a, b) => a.label.localeCompare(b.label, locale));
}

/** The chosen id of a form value: an option's value, or a stored record's id. */
export function chosenLookupId(value: unknown): number | string | undefined {
  if (!value || typeof value !== 'object') return undefined;
  const entry = value as { value?: number | string; id?: number | string };
  return entry.value ?? entry.id ?? undefined;
}

export function LookupSelect({
  query,
  params,
  name,
  label,
  placeholder,
  required = true,
  disabled = false,
  shouldFocusError = true,
}: LookupSelectProps) {
  const { form } = useFormContext();
  const lookup = useServerQuery(query, params);
  const options = useMemo(() => lookupOptions(lookup.data), [lookup.data]);
  const current = chosenLookupId(form.watch(name));
  const { error, shown } = useShownError(name, shouldFocusError);

  useEffect(() => {
    if (options.length === 1 && current === undefined)
      form.setValue(name, options[0], { shouldValidate: true, shouldDirty: true });
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [options]);

  const locked = disabled || lookup.isLoading || lookup.isError;
  return (
    <Box
      w="full"
      data-field={name}
      data-lookup-state={lookup.isLoading ? 'loading' : lookup.isError ? 'error' : 'ready'}
    >
      <FieldLabel label={label ?? name} required={required} />
      <Box position="relative" mt="2">
        {/* Rebuilt when a choice appears, so a choice made by the screen shows. */}
        <NativeSelect.Root key={current === undefined ? 'none' : 'chosen'} disabled={locked} size="lg">
          <NativeSelect.Field
            name={name}
            h="16"
            textTransform="uppercase"
            borderWidth={shown ? '2px' : '1px'}
            borderColor={shown ? 'red.500' : 'gray.400'}
            color={lookup.isError ? 'red.500' : undefined}
            value={current === undefined ? '' : String(current)}
            onChange={(event) => {
              const option = options.find((entry) => String(entry.value) === event.target.value);
              if (option) form.setValue(name, option, { shouldValidate: true, shouldDirty: true });
            }}
          >
            <option value="" disabled>
              {lookup.isError ? T('error:fetchSelectionItems') : (placeholder ?? '')}
            </option>
            {options.map((option) => (
              <option key={option.value} value={String(option.value)}>
                {option.label.toUpperCase()}
              </option>
            ))}
          </NativeSelect.Field>
          <NativeSelect.Indicator />
        </NativeSelect.Root>
        {lookup.isLoading && <Spinner size="sm" position="absolute" right="12" top="50%" mt="-2" />}
      </Box>
      {shown && <FieldErrorText error={error} />}
    </Box>
  );
}
