import { Box } from '@web/foundation/ui';
import { css } from 'styled-system/css';
import { IMaskInput } from 'react-imask';
import { useController } from 'react-hook-form';
import { FieldErrorText, FieldLabel, useShownError } from '../form/FormField';
import { useFormContext } from '../form/FormContext';
import { KeyboardLayout } from './layouts';

export const PHONE_MASK = '(00) 0 0000-0000';
export const PHONE_PLACEHOLDER = '(__) _ ____-____';

/** Shapes digits as the phone mask shows them, up to the last digit given. */
export function maskPhone(text: string): string {
  const digits = text.replace(/\D/g, '').slice(0, 11);
  let shaped = '';
  let next = 0;
  for (const character of PHONE_MASK) {
    if (next >= digits.length) break;
    shaped += character === '0' ? digits[next++] : character;
  }
  return shaped;
}

// An error rings the field red, focused or not.
const maskedInput = css({
  px: '4',
  py: '3',
  rounded: 'lg',
  fontSize: { base: '2xl', lg: '3xl', xl: 'xl' },
  outline: 'none',
  boxShadow: '0 0 0 1px {colors.gray.400}',
  _focus: { boxShadow: '0 0 0 2px {colors.blue.300}' },
  _invalid: { boxShadow: '0 0 0 2px {colors.red.500}', _focus: { boxShadow: '0 0 0 2px {colors.red.500}' } },
});

export const phoneKeyboard = { layout: KeyboardLayout.NUMBERS, transform: maskPhone };

export interface PhoneFieldProps {
  name: string;
  label?: string;
  required?: boolean;
  shouldFocusError?: boolean;
  placeholder?: string;
  disabled?: boolean;
}

export function PhoneField({
  name,
  label,
  required = true,
  shouldFocusError = true,
  placeholder = PHONE_PLACEHOLDER,
  disabled,
}: PhoneFieldProps) {
  const { form } = useFormContext();
  const { field } = useController({ name, control: form.control, defaultValue: '' as never });
  const { error, shown } = useShownError(name, shouldFocusError);
  return (
    <Box display="flex" flexDirection="column" gap="2" w="full" data-field={name}>
      <FieldLabel label={label ?? name} required={required} />
      <IMaskInput
        mask={PHONE_MASK}
        name={field.name}
        value={String(field.value ?? '')}
        inputRef={field.ref}
        onAccept={(value: string) => {
          if (value !== field.value) field.onChange(value);
        }}
        onBlur={field.onBlur}
        placeholder={placeholder}
        disabled={disabled}
        inputMode="numeric"
        aria-invalid={Boolean(error) || undefined}
        className={maskedInput}
      />
      {shown && <FieldErrorText error={error} />}
    </Box>
  );
}
