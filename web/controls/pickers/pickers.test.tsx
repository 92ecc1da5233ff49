import { fireEvent, screen, waitFor } from '@testing-library/react';
import { describe, expect, it } from 'vitest';
import { string } from 'yup';
import { FormContainer } from '../form/FormContainer';
import { useFormContext } from '../form/FormContext';
import { labeledSchema } from '../form/schema';
import { renderPage } from '@web/testing';
import { DateTimePicker, parseDateValue } from './DateTimePicker';
import { stepTime } from './TimeWheel';

describe('time wheel', () => {
  it.each([
    [{ hours: 0, minutes: 10 }, 'hours', -1, { hours: 23, minutes: 10 }],
    [{ hours: 23, minutes: 10 }, 'hours', 1, { hours: 0, minutes: 10 }],
    [{ hours: 7, minutes: 59 }, 'minutes', 1, { hours: 7, minutes: 0 }],
    [{ hours: 23, minutes: 59 }, 'minutes', 1, { hours: 23, minutes: 0 }],
    [{ hours: 7, minutes: 0 }, 'minutes', -1, { hours: 7, minutes: 59 }],
  ] as const)('%j %s %i gives %j', (time, part, step, expected) => {
    expect(stepTime(time, part, step)).toEqual(expected);
  });
});

function Values() {
  const { form } = useFormContext();
  return <pre data-testid="values">{JSON.stringify(form.watch())}</pre>;
}

const values = () => JSON.parse(screen.getByTestId('values').textContent ?? '{}');

function openPicker(
  props: Partial<Parameters<typeof DateTimePicker>[0]> = {},
  defaults = { date: '2026-03-04', time: '10:30' },
) {
  renderPage(
    <FormContainer defaultValues={defaults}>
      <DateTimePicker name="date" fieldNameTime="time" {...props} />
      <DateTimePicker name="date" fieldNameTime="time" isTimeInput disabled />
      <Values />
    </FormContainer>,
  );
}

describe('date and time picker', () => {
  it('reads a date text and an ISO date-time as a local day', () => {
    expect(parseDateValue('2026-03-04')?.getDate()).toBe(4);
    expect(parseDateValue('2026-03-04T08:00:00')?.getMonth()).toBe(2);
    expect(parseDateValue('')).toBeUndefined();
  });

  it('shows the date short and the time; saving untouched writes half past ten again and keeps the date', async () => {
    openPicker();
    const inputs = document.querySelectorAll<HTMLInputElement>('[data-picker-input]');
    expect(inputs[0].value).toBe('04/03/26');
    expect(inputs[1].value).toBe('10:30');
    fireEvent.click(inputs[0]);
    fireEvent.click(await screen.findByRole('button', { name: 'Salvar' }));
    await waitFor(() => expect(values()).toEqual({ date: '2026-03-04', time: '10:30' }));
  });

  it('the wheel changes the time, and the disabled time display follows at once', async () => {
    openPicker();
    fireEvent.click(document.querySelectorAll<HTMLInputElement>('[data-picker-input]')[0]);
    fireEvent.click(await screen.findByRole('button', { name: 'hours up' }));
    fireEvent.click(screen.getByRole('button', { name: 'minutes down' }));
    fireEvent.click(screen.getByRole('button', { name: /Salvar/ }));
    await waitFor(() => expect(values().time).toBe('11:29'));
    expect(document.querySelectorAll<HTMLInputElement>('[data-picker-input]')[1].value).toBe('11:29');
  });

  it('picking a day writes it as yyyy-MM-dd; with noTimeInput only the date is written', async () => {
    openPicker({ noTimeInput: true, fieldNameTime: undefined }, { date: '2026-03-04', time: '' });
    fireEvent.click(document.querySelectorAll<HTMLInputElement>('[data-picker-input]')[0]);
    expect(screen.queryByRole('button', { name: 'hours up' })).toBeNull();
    fireEvent.click(await screen.findByRole('button', { name: /18/ }));
    fireEvent.click(screen.getByRole('button', { name: /Salvar/ }));
    await waitFor(() => expect(values()).toEqual({ date: '2026-03-18', time: '' }));
  });

  it('days before minDate cannot be picked', async () => {
    openPicker({ minDate: new Date(2026, 2, 10) });
    fireEvent.click(document.querySelectorAll<HTMLInputElement>('[data-picker-input]')[0]);
    await screen.findByRole('button', { name: 'Salvar' });
    const fifth = screen.getAllByRole('gridcell').filter((cell) => cell.textContent === '5')[0];
    const twelfth = screen.getAllByRole('gridcell').filter((cell) => cell.textContent === '12')[0];
    expect(fifth.querySelector('button')?.disabled).toBe(true);
    expect(twelfth.querySelector('button')?.disabled).toBe(false);
  });
});

describe('how far the calendar reaches', () => {
  const thisYear = new Date().getFullYear();
  const yearOptions = () =>
    Array.from(screen.getByRole('combobox', { name: /year/i }).querySelectorAll('option')).map((option) =>
      Number(option.textContent),
    );

  it.each([
    ['without maxDate, past the end of this year', {}, thisYear + 1, false],
    ['up to maxDate and no further', { maxDate: new Date(thisYear, 11, 31) }, thisYear, true],
  ])('%s', async (_, props, lastYear, nextDisabled) => {
    openPicker(props, { date: `${thisYear}-12-20`, time: '10:30' });
    fireEvent.click(document.querySelectorAll<HTMLInputElement>('[data-picker-input]')[0]);
    await screen.findByRole('button', { name: 'Salvar' });
    expect(yearOptions()).toContain(lastYear);
    expect(yearOptions()).not.toContain(lastYear + (nextDisabled ? 1 : 20));
    const next = screen.getByRole('button', { name: /next month/i });
    expect(next.getAttribute('aria-disabled') === 'true').toBe(nextDisabled);
  });
});

describe('the picker as a form field', () => {
  it('a required date left empty shows its message and the red ring when the form is sent', async () => {
    renderPage(
      <FormContainer
        defaultValues={{ shippingDate: '' }}
        formSchema={labeledSchema({ shippingDate: string().required() })}
        onSubmit={() => undefined}
      >
        <DateTimePicker name="shippingDate" label="shippingDate" noTimeInput />
        <button type="submit">enviar</button>
      </FormContainer>,
    );
    const input = document.querySelector<HTMLInputElement>('[data-picker-input]')!;
    expect(input).not.toHaveAttribute('aria-invalid');
    fireEvent.click(screen.getByRole('button', { name: 'enviar' }));
    expect(await screen.findByText('Data de envio é obrigatório')).toBeInTheDocument();
    expect(input).toHaveAttribute('aria-invalid', 'true');
    expect(document.querySelector('[data-field="shippingDate"]')).toHaveAttribute('data-invalid', 'true');
  });
});
