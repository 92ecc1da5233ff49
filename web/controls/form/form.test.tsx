import { act, fireEvent, render, screen, waitFor } from '@testing-library/react';
import { useEffect, useState } from 'react';
import { describe, expect, it, vi } from 'vitest';
import { string } from 'yup';
import { memoryDraftStore, renderPage } from '@web/testing';
import { FormContainer } from './FormContainer';
import { useFormContext } from './FormContext';
import { TextAreaField, TextField } from './fields';
import { FormMode } from './formMode';
import { MutationResultDialog } from './MutationResultDialog';
import { labeledSchema } from './schema';

function Validity() {
  const { form } = useFormContext();
  return <p data-testid="valid">{String(form.formState.isValid)}</p>;
}

const schema = () => labeledSchema({ name: string().required() });

describe('form container and fields', () => {
  it('outside a container the form context fails with the known text', () => {
    function Outside() {
      useFormContext();
      return null;
    }
    vi.spyOn(console, 'error').mockImplementation(() => undefined);
    expect(() => render(<Outside />)).toThrow('useFormContext must be used within a FormProvider');
  });

  it.each([
    { shouldFocusError: true, shown: true },
    { shouldFocusError: false, shown: false },
  ])(
    'with shouldFocusError $shouldFocusError the error is shown: $shown, and the form is invalid',
    async ({ shouldFocusError, shown }) => {
      renderPage(
        <FormContainer
          formSchema={schema()}
          defaultValues={{ name: '' }}
          mode="onChange"
          shouldFocusError={shouldFocusError}
        >
          <TextField name="name" />
          <Validity />
          <button type="submit">send</button>
        </FormContainer>,
      );
      fireEvent.click(screen.getByText('send'));
      await waitFor(() => expect(screen.getByTestId('valid').textContent).toBe('false'));
      await act(() => new Promise((done) => setTimeout(done, 20)));
      expect(Boolean(screen.queryByText('Nome é obrigatório'))).toBe(shown);
      expect(document.querySelector('input[name="name"]')?.getAttribute('aria-invalid') === 'true').toBe(shown);
    },
  );

  it('the required mark follows the property, not the schema', () => {
    renderPage(
      <FormContainer formSchema={schema()} defaultValues={{ name: '' }}>
        <TextField name="name" required={false} />
        <TextField name="barcode" />
      </FormContainer>,
    );
    const labels = [...document.querySelectorAll('[data-field-label]')].map((label) => label.textContent);
    expect(labels).toEqual(['Nome:', 'Código de barras:*']);
  });

  it('a text field keeps the case typed and takes 70 characters unless told otherwise; a text area shows its limit', () => {
    renderPage(
      <FormContainer defaultValues={{ name: '', code: '', notes: '' }}>
        <TextField name="name" />
        <TextField name="code" maxLenght={5} />
        <TextAreaField name="notes" maxLength={200} />
      </FormContainer>,
    );
    const name = document.querySelector('input[name="name"]') as HTMLInputElement;
    fireEvent.change(name, { target: { value: 'abc' } });
    expect(name.value).toBe('abc');
    expect(name.maxLength).toBe(70);
    expect((document.querySelector('input[name="code"]') as HTMLInputElement).maxLength).toBe(5);
    expect(screen.getByText('Máximo de 200 caracteres')).toBeTruthy();
    const counter = () => document.querySelector('[data-length-counter]')?.textContent;
    expect(counter()).toBe('0/200');
    fireEvent.change(document.querySelector('textarea[name="notes"]')!, { target: { value: 'lote sete' } });
    expect(counter()).toBe('9/200');
  });

  it('a value set by a screen marks the field changed', async () => {
    function SetsPhoto() {
      const { form } = useFormContext();
      useEffect(() => form.setValue('photo', 'data:image/png;base64,x'), [form]);
      return <p data-testid="dirty">{JSON.stringify(form.formState.dirtyFields)}</p>;
    }
    renderPage(
      <FormContainer defaultValues={{ photo: '' }}>
        <SetsPhoto />
      </FormContainer>,
    );
    await waitFor(() => expect(screen.getByTestId('dirty').textContent).toBe('{"photo":true}'));
  });

  it('restoring a draft rebuilds the content once, so a field that reads its value once shows it', async () => {
    let mounts = 0;
    function ReadsOnce() {
      const { form } = useFormContext();
      const [first] = useState(() => {
        mounts += 1;
        return String(form.getValues('name'));
      });
      return <p data-testid="read-once">{first}</p>;
    }
    renderPage(
      <FormContainer
        action={FormMode.CREATE}
        indexDBStore={memoryDraftStore({ creation: { name: 'do rascunho' } })}
        defaultValues={{ name: '' }}
      >
        <TextField name="name" />
        <ReadsOnce />
      </FormContainer>,
    );
    fireEvent.click(await screen.findByRole('button', { name: 'Continuar Cadastro' }));
    await waitFor(() => expect(screen.getByTestId('read-once').textContent).toBe('do rascunho'));
    fireEvent.change(document.querySelector('input[name="name"]')!, { target: { value: 'depois' } });
    await act(() => new Promise((done) => setTimeout(done, 20)));
    expect(mounts).toBe(2);
  });

  it('a success dialog without onConfirm offers only its confirm button', async () => {
    renderPage(
      <FormContainer defaultValues={{}}>
        <MutationResultDialog isSuccess />
      </FormContainer>,
      { path: '/a' },
    );
    const dialog = await screen.findByRole('dialog');
    const buttons = [...dialog.querySelectorAll('button')].filter(
      (button) => button.getAttribute('aria-label') !== 'Close',
    );
    expect(buttons.map((button) => button.textContent)).toEqual(['OK']);
  });
});

describe('mutation result dialog on failure', () => {
  it('shows the try-again question, logs the error, and confirming submits the form again', async () => {
    const logged = vi.spyOn(console, 'error').mockImplementation(() => undefined);
    const onSubmit = vi.fn();
    renderPage(
      <FormContainer
        defaultValues={{ name: 'Kit' }}
        formSchema={labeledSchema({ name: string().required() })}
        onSubmit={onSubmit}
      >
        <MutationResultDialog isError error={{ message: 'falhou' }} />
      </FormContainer>,
    );
    const dialog = await screen.findByRole('dialog');
    expect(dialog.textContent).toContain('Tente novamente e se o erro persistir contate o suporte.');
    expect(logged).toHaveBeenCalledWith({ message: 'falhou' });
    fireEvent.click(screen.getByRole('button', { name: 'Tentar novamente' }));
    await waitFor(() => expect(onSubmit).toHaveBeenCalledWith({ name: 'Kit' }, expect.anything()));
  });
});
