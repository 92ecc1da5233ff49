import { Box, Flex, Text } from '@web/foundation/ui';
import { css } from 'styled-system/css';
import {
  cloneElement,
  isValidElement,
  memo,
  useCallback,
  useSyncExternalStore,
  type ReactElement,
  type ReactNode,
} from 'react';
import { useController, type FieldError } from 'react-hook-form';
import { T } from '@web/foundation';
import type { KeyboardLayout } from '../keyboard/layouts';
import { useFormContext } from './FormContext';

export interface FormFieldBaseProps {
  name: string;
  label?: string;
  noRender?: boolean;
  noLabel?: boolean;
  noStyle?: boolean;
  required?: boolean;
  shouldFocusError?: boolean;
  noKeyboard?: boolean;
  keyboardLayout?: KeyboardLayout;
  handleValue?: (text: string) => string;
}

export interface FormFieldProps extends FormFieldBaseProps {
  children: ReactNode;
  /** A control set into the input's end (the password's eye), held to the input whatever shows below it. */
  inputEnd?: ReactNode;
  [inputProperty: string]: unknown;
}

// The frame a field draws around its input; the error's is red whether focused or not. The input's
// own props win over it, so an input that sets its own font is given the frame without one.
const plainFrame = css({
  px: '4',
  py: '3',
  rounded: 'lg',
  border: 'none',
  outline: 'none',
  boxShadow: '0 0 0 1px {colors.gray.400}',
  _focus: { boxShadow: '0 0 0 2px {colors.primary.300}' },
  _invalid: { boxShadow: '0 0 0 2px {colors.red.500}' },
});
const errorFrame = css({
  px: '4',
  py: '3',
  rounded: 'lg',
  border: 'none',
  outline: 'none',
  boxShadow: '0 0 0 2px {colors.red.500}',
  _focus: { boxShadow: '0 0 0 2px {colors.red.500}' },
});
const fieldFont = css({ fontSize: { base: '2xl', lg: '3xl', xl: 'xl' } });

/** The frame's classes for an input: with the field's font unless `ownFont`. */
export function fieldFrame(errorShown: boolean, ownFont = false): string {
  const frame = errorShown ? errorFrame : plainFrame;
  return ownFont ? frame : `${frame} ${fieldFont}`;
}

// Drawn again only when its label changes, not with each key in its field.
export const FieldLabel = memo(function FieldLabel({ label, required }: { label: string; required?: boolean }) {
  return (
    <Text as="label" fontSize={{ base: 'xl', lg: '2xl', xl: 'lg' }} fontWeight="medium" data-field-label>
      {T(`label:${label}`)}:
      {required && (
        <Text as="span" color="red.500" fontSize="sm" ms="1">
          *
        </Text>
      )}
    </Text>
  );
});

export function FieldErrorText({ error }: { error?: { message?: string } }) {
  if (!error?.message) return null;
  return (
    <Text color="red.500" fontSize="md" textAlign="left" data-field-error>
      {error.message}
    </Text>
  );
}

/**
 * The field's error as shown: both switches on and an error present. Read through the field's own
 * subscription, which draws again only when the error itself changes: a form checks a field at every
 * key and reports its errors each time, mostly unchanged.
 */
export function useShownError(name: string, fieldSwitch = true) {
  const { form, shouldFocusError } = useFormContext();
  const { subscribe: subscribeForm, getFieldState } = form;
  const subscribe = useCallback(
    (notify: () => void) => subscribeForm({ name, exact: true, formState: { errors: true }, callback: notify }),
    [subscribeForm, name],
  );
  const snapshot = () => keyOf(getFieldState(name).error);
  // The same snapshot when the sign-in screen is drawn ahead at build time.
  const errorKey = useSyncExternalStore(subscribe, snapshot, snapshot);
  const error = errorKey ? (getFieldState(name).error as FieldError | undefined) : undefined;
  return { error, shown: Boolean(error) && shouldFocusError && fieldSwitch };
}

const keyOf = (error?: { type?: unknown; message?: unknown }) =>
  error ? `${String(error.type)}\u0000${String(error.message)}` : '';

export function FormField({
  name,
  label,
  children,
  noRender,
  noLabel,
  noStyle,
  required = true,
  shouldFocusError = true,
  noKeyboard: _noKeyboard,
  keyboardLayout: _keyboardLayout,
  handleValue: _handleValue,
  inputEnd,
  ...extra
}: FormFieldProps) {
  const { form } = useFormContext();
  const { error, shown } = useShownError(name, shouldFocusError);
  const showLabel = !noLabel && !noRender;

  if (noRender) return <>{children}</>;

  const input = (
    <BoundInput
      name={name}
      extra={extra}
      noStyle={noStyle}
      errorShown={shown}
      control={form.control}
      child={children}
    />
  );
  return (
    <Flex direction="column" gap="2" w="full" data-field={name} data-invalid={shown || undefined}>
      {showLabel && <FieldLabel label={label ?? name} required={required} />}
      {inputEnd ? (
        <Box position="relative" w="full">
          {input}
          <Flex position="absolute" insetEnd="2" top="0" bottom="0" align="center">
            {inputEnd}
          </Flex>
        </Box>
      ) : (
        input
      )}
      {shown && <FieldErrorText error={error} />}
    </Flex>
  );
}

function BoundInput({
  name,
  extra,
  noStyle,
  errorShown,
  control,
  child,
}: {
  name: string;
  extra: Record<string, unknown>;
  noStyle?: boolean;
  errorShown: boolean;
  control: ReturnType<typeof useFormContext>['form']['control'];
  child: ReactNode;
}) {
  const { field } = useController({ name, control, defaultValue: '' as never });
  if (!isValidElement(child)) return <Box>{child}</Box>;
  const element = child as ReactElement<Record<string, unknown>>;
  return cloneElement(element, {
    name: field.name,
    value: field.value ?? '',
    onChange: field.onChange,
    onBlur: field.onBlur,
    ref: field.ref,
    onFocus: () => undefined,
    'aria-invalid': errorShown || undefined,
    ...element.props,
    ...extra,
    className: noStyle
      ? (element.props.className as string | undefined)
      : [fieldFrame(errorShown, 'fontSize' in element.props), element.props.className].filter(Boolean).join(' '),
  });
}
