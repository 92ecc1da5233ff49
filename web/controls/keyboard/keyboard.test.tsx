import { act, fireEvent, screen, waitFor } from '@testing-library/react';
import { useEffect } from 'react';
import { describe, expect, it, vi } from 'vitest';
import { string } from 'yup';
import { FormContainer } from '../form/FormContainer';
import { useFormContext } from '../form/FormContext';
import { TextField } from '../form/fields';
import { labeledSchema } from '../form/schema';
import { renderPage } from '@web/testing';
import { blockNonNumericKeys, digitsOnly } from './digits';
import { KeyboardLayout } from './layouts';
import { maskPhone, PhoneField } from './PhoneField';

describe('number and digit inputs', () => {
  it.each([
    ['e', true],
    ['E', true],
    ['+', true],
    ['-', true],
    [',', true],
    ['.', false],
    ['5', false],
    ['ArrowLeft', false],
    ['Backspace', false],
  ])('key %j cancelled: %s', (key, cancelled) => {
    const event = { key, ctrlKey: false, metaKey: false, preventDefault: vi.fn() };
    blockNonNumericKeys(event as never);
    expect(event.preventDefault).toHaveBeenCalledTimes(cancelled ? 1 : 0);
  });

  it('keys pressed with Ctrl or Meta pass', () => {
    const event = { key: 'e', ctrlKey: true, metaKey: false, preventDefault: vi.fn() };
    blockNonNumericKeys(event as never);
    expect(event.preventDefault).not.toHaveBeenCalled();
  });

  it('typing "1,5" into a number input yields 15 and "1.5" stays', () => {
    renderPage(<input type="text" data-testid="weight" onKeyDown={blockNonNumericKeys} />);
    const input = screen.getByTestId('weight') as HTMLInputElement;
    const typeKeys = (text: string) => {
      input.value = '';
      for (const key of text) if (fireEvent.keyDown(input, { key })) input.value += key;
      return input.value;
    };
    expect(typeKeys('1,5')).toBe('15');
    expect(typeKeys('1.5')).toBe('1.5');
  });

  it('pasting "12a3" into a digits-only input leaves 123', () => {
    renderPage(<input data-testid="batch" onInput={digitsOnly} />);
    const input = screen.getByTestId('batch') as HTMLInputElement;
    fireEvent.input(input, { target: { value: '12a3' } });
    expect(input.value).toBe('123');
  });
});

describe('phone mask', () => {
  it.each([
    ['1', '(1'],
    ['119', '(11) 9'],
    ['11987654321', '(11) 9 8765-4321'],
    ['119876543210', '(11) 9 8765-4321'],
  ])('%s is shown as %s', (digits, shown) => {
    expect(maskPhone(digits)).toBe(shown);
  });

  it('shows the phone that the form holds from its defaults', async () => {
    renderPage(
      <FormContainer defaultValues={{ phone: '(11) 9 9999-0000' }}>
        <PhoneField name="phone" />
      </FormContainer>,
    );
    const input = document.querySelector('input[name="phone"]') as HTMLInputElement;
    expect(input.value).toBe('(11) 9 9999-0000');
  });
});

function OpensKeyboard({ layout = KeyboardLayout.DEFAULT }: { layout?: KeyboardLayout }) {
  const { focusField } = useFormContext();
  useEffect(() => focusField('name', layout), [focusField, layout]);
  return null;
}

const key = (button: string) => {
  const element = document.querySelector(`[data-skbtn="${button}"]`) as HTMLElement;
  fireEvent.pointerDown(element);
  fireEvent.pointerUp(element);
  fireEvent.click(element);
};

function openKeyboardForm(onSubmit = vi.fn(), defaults = { name: 'xy' }) {
  renderPage(
    <FormContainer
      defaultValues={defaults}
      formSchema={labeledSchema({ name: string().required() })}
      onSubmit={onSubmit}
    >
      <TextField name="name" />
      <OpensKeyboard />
    </FormContainer>,
  );
  return document.querySelector('input[name="name"]') as HTMLInputElement;
}

describe('on-screen keyboard', () => {
  it('opens for the field with room below the page, and "Limpar" then "a" leaves "a"', async () => {
    const root = document.body.appendChild(Object.assign(document.createElement('div'), { id: 'root' }));
    try {
      const input = openKeyboardForm();
      await waitFor(() => expect(document.querySelector('[data-keyboard="open"]')).not.toBeNull());
      expect(root).toHaveClass('pb-72');
      key('{clear}');
      expect(input.value).toBe('xy');
      key('a');
      await waitFor(() => expect(input.value).toBe('a'));
      key('{close}');
      await waitFor(() => expect(document.querySelector('[data-keyboard="closed"]')).not.toBeNull());
      expect(root).not.toHaveClass('pb-72');
    } finally {
      root.remove();
    }
  });

  it('uppercase types capitals until lowercase; "Fechar" closes and keeps the value', async () => {
    const input = openKeyboardForm(vi.fn(), { name: '' });
    await waitFor(() => expect(document.querySelector('[data-keyboard="open"]')).not.toBeNull());
    key('{uppercase}');
    key('A');
    key('B');
    key('{lowercase}');
    key('c');
    await waitFor(() => expect(input.value).toBe('ABc'));
    key('{close}');
    await waitFor(() => expect(document.querySelector('[data-keyboard="closed"]')).not.toBeNull());
    expect(input.value).toBe('ABc');
  });

  it('Enter on an invalid form shows the errors and keeps the panel open', async () => {
    const onSubmit = vi.fn();
    openKeyboardForm(onSubmit, { name: '' });
    await waitFor(() => expect(document.querySelector('[data-keyboard="open"]')).not.toBeNull());
    await act(async () => key('{ent}'));
    expect(await screen.findByText('Nome é obrigatório')).toBeTruthy();
    expect(onSubmit).not.toHaveBeenCalled();
    expect(document.querySelector('[data-keyboard="open"]')).not.toBeNull();
  });
});
