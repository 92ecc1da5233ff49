// A key costs the field typed into: the other fields of the form are not drawn again.
import { act, fireEvent, screen, waitFor } from '@testing-library/react';
import { Profiler, type ReactNode } from 'react';
import { describe, expect, it } from 'vitest';
import { string } from 'yup';
import { renderPage, setUpPageServer } from '@web/testing';
import { AutocompleteField } from '../lookups/AutocompleteField';
import { ItemNamesDocument } from '../lookups/api/materialLookups';
import { FormContainer } from './FormContainer';
import { TextField } from './fields';
import { labeledSchema } from './schema';

setUpPageServer();

/** A required text whose every check is noted, so a test can wait for the check of a value it typed. */
function notedText(checked: string[]) {
  return string()
    .required()
    .test('noted', '', (value) => (checked.push(value ?? ''), true));
}

/** Until the form has checked this value and drawn what the check found. */
async function checkedAndDrawn(checked: string[], value: string) {
  await waitFor(() => expect(checked.at(-1)).toBe(value));
  await act(async () => undefined);
}

/** A form of a name, typed into through `nameField`, beside a supplier field whose drawings are counted. */
function renderNameAndSupplier(checked: string[], mode: 'onChange' | undefined, nameField: ReactNode) {
  const other = { renders: 0 };
  renderPage(
    <FormContainer
      formSchema={labeledSchema({ name: notedText(checked), supplier: string().required() })}
      defaultValues={{ name: '', supplier: '' }}
      mode={mode}
    >
      {nameField}
      <Profiler id="other" onRender={() => void other.renders++}>
        <TextField name="supplier" label="supplier" />
      </Profiler>
      <button type="submit">Enviar</button>
    </FormContainer>,
  );
  return other;
}

describe('typing in a form', () => {
  it.each(['onChange', undefined] as const)(
    'with mode %s, keys in a validated field leave the other fields undrawn, and errors still show',
    async (mode) => {
      const checked: string[] = [];
      const other = renderNameAndSupplier(
        checked,
        mode,
        <AutocompleteField name="name" query={ItemNamesDocument} label="itemName" />,
      );
      const name = document.querySelector<HTMLInputElement>('input[name="name"]')!;
      fireEvent.change(name, { target: { value: 'P' } });
      await waitFor(() => expect(name.value).toBe('P'));
      const before = other.renders;
      for (const text of ['Pi', 'Pin', 'Pinç', 'Pinça']) fireEvent.change(name, { target: { value: text } });
      await waitFor(() => expect(name.value).toBe('Pinça'));
      await checkedAndDrawn(checked, 'Pinça');
      expect(other.renders).toBe(before);
      // Errors still reach the fields they belong to.
      fireEvent.click(screen.getByRole('button', { name: 'Enviar' }));
      await waitFor(() => expect(document.querySelector('[data-field="supplier"] [data-field-error]')).not.toBeNull());
    },
  );

  it.each([
    ['a text field', (name: string) => <TextField name={name} label="itemName" />],
    [
      'a suggesting field',
      (name: string) => <AutocompleteField name={name} query={ItemNamesDocument} label="itemName" />,
    ],
  ])('%s typed into is drawn once a key, its unchanged error and label not again', async (_case, field) => {
    let typedRenders = 0;
    const checked: string[] = [];
    renderPage(
      <FormContainer
        formSchema={labeledSchema({ name: notedText(checked).max(3), supplier: string().required() })}
        defaultValues={{ name: '', supplier: '' }}
        mode="onChange"
      >
        <Profiler id="typed" onRender={() => void typedRenders++}>
          {field('name')}
        </Profiler>
        <TextField name="supplier" label="supplier" />
      </FormContainer>,
    );
    const name = document.querySelector<HTMLInputElement>('input[name="name"]')!;
    fireEvent.change(name, { target: { value: 'P' } });
    await waitFor(() => expect(name.value).toBe('P'));
    await checkedAndDrawn(checked, 'P');
    const before = typedRenders;
    const keys = ['Pi', 'Pin'];
    for (const text of keys) fireEvent.change(name, { target: { value: text } });
    await waitFor(() => expect(name.value).toBe('Pin'));
    // The checks of those keys have drawn; the suggestions wait longer, for a quiet moment.
    await checkedAndDrawn(checked, 'Pin');
    expect(typedRenders - before).toBe(keys.length);
    // An error that appears or goes is drawn all the same.
    fireEvent.change(name, { target: { value: 'Pinç' } });
    await waitFor(() => expect(document.querySelector('[data-field="name"] [data-field-error]')).not.toBeNull());
    fireEvent.change(name, { target: { value: 'Pin' } });
    await waitFor(() => expect(document.querySelector('[data-field="name"] [data-field-error]')).toBeNull());
  });

  it("a field's first key, which marks it changed, leaves the other fields undrawn", async () => {
    const checked: string[] = [];
    const other = renderNameAndSupplier(checked, 'onChange', <TextField name="name" label="itemName" />);
    await act(async () => undefined);
    const before = other.renders;
    const name = document.querySelector<HTMLInputElement>('input[name="name"]')!;
    fireEvent.change(name, { target: { value: 'P' } });
    await checkedAndDrawn(checked, 'P');
    expect(other.renders).toBe(before);
  });

  it('once the form has been quiet, the first key checks only the field typed into', async () => {
    const checked: string[] = [];
    const noted = (field: string) =>
      string()
        .required()
        .test('noted', '', () => (checked.push(field), true));
    renderPage(
      <FormContainer
        formSchema={labeledSchema({ name: noted('name'), supplier: noted('supplier') })}
        defaultValues={{ name: '', supplier: 'Sul' }}
        mode="onChange"
      >
        <TextField name="name" label="itemName" />
        <TextField name="supplier" label="supplier" />
      </FormContainer>,
    );
    // The supplier as it was drawn passes, in idle time; the empty name fails and is left to the key.
    await waitFor(() => expect(checked).toContain('supplier'));
    checked.length = 0;
    const name = document.querySelector<HTMLInputElement>('input[name="name"]')!;
    fireEvent.change(name, { target: { value: 'P' } });
    await waitFor(() => expect(checked).toContain('name'));
    await act(async () => undefined);
    expect(checked).toEqual(['name']);
  });
});
