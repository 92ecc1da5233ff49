import { Flex, IconButton, Input, Text, Textarea } from '@web/foundation/ui';
import { useState, type ComponentProps } from 'react';
import { css } from 'styled-system/css';
import { useWatch } from 'react-hook-form';
import { LuEye, LuEyeOff } from 'react-icons/lu';
import { T } from '@web/foundation';
import { FormField, type FormFieldBaseProps } from './FormField';
import { useFormContext } from './FormContext';

type FieldProps = FormFieldBaseProps & Omit<ComponentProps<typeof Input>, 'name'>;
type TextareaProps = ComponentProps<typeof Textarea>;

export const TEXT_FIELD_MAX_LENGTH = 70;

// Classes built once: a field is drawn at every key typed into it, and style props are read each time.
const capitalText = css({ textTransform: 'uppercase', h: { base: '12', lg: '16' } });
const writtenText = css({ textTransform: 'none', h: { base: '12', lg: '16' } });

export function TextField({
  maxLenght = TEXT_FIELD_MAX_LENGTH,
  type = 'text',
  disabled = false,
  asWritten = false,
  ...props
}: FieldProps & {
  maxLenght?: number;
  /** Shown as it is written, not in capitals: an address or a folder, where the case counts. */
  asWritten?: boolean;
}) {
  return (
    <FormField {...props}>
      <Input type={type} maxLength={maxLenght} disabled={disabled} className={asWritten ? writtenText : capitalText} />
    </FormField>
  );
}

export function PasswordField(props: FieldProps) {
  const [visible, setVisible] = useState(false);
  return (
    <FormField
      {...props}
      inputEnd={
        <IconButton
          aria-label="Toggle password visibility"
          tabIndex={-1}
          variant="ghost"
          onMouseDown={(event) => {
            // The main button only, and without taking the focus from the input.
            if (event.button !== 0) return;
            event.preventDefault();
            setVisible((current) => !current);
          }}
        >
          {visible ? <LuEyeOff /> : <LuEye />}
        </IconButton>
      }
    >
      <Input type={visible ? 'text' : 'password'} pe="16" h={{ base: '12', lg: '16' }} />
    </FormField>
  );
}

export function TextAreaField({ maxLength, rows = 4, ...props }: FormFieldBaseProps & Omit<TextareaProps, 'name'>) {
  const { form } = useFormContext();
  // Its own subscription: a key in the text area draws the counter, not the whole form.
  const length = String(useWatch({ control: form.control, name: props.name }) ?? '').length;
  return (
    <Flex direction="column" w="full" gap="1">
      <FormField {...props}>
        <Textarea rows={rows} maxLength={maxLength} textTransform="uppercase" maxH="60" overflowY="auto" />
      </FormField>
      {maxLength !== undefined && (
        <Flex justify="flex-end" gap="3" fontSize="sm" color="gray.500" data-length={length}>
          <Text>{T('validation:maxLength', { length: maxLength })}</Text>
          <Text fontVariantNumeric="tabular-nums" data-length-counter>{`${length}/${maxLength}`}</Text>
        </Flex>
      )}
    </Flex>
  );
}
