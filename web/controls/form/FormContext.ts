import { createContext, useContext } from 'react';
import type { FieldValues, UseFormReturn } from 'react-hook-form';
import type { KeyboardLayout } from '../keyboard/layouts';
import type { ValueTransform } from '../keyboard/useKeyboardFocus';

export interface FormContextValue<V extends FieldValues = FieldValues> {
  form: UseFormReturn<V>;
  isRestoredForm: boolean;
  shouldFocusError: boolean;
  focusField: (name: string, layout?: KeyboardLayout, transform?: ValueTransform) => void;
  onSubmit?: (values: V, form: UseFormReturn<V>) => unknown;
  submit: () => Promise<void>;
  deleteDraftForm: () => Promise<void>;
  closeKeyboard: () => void;
  handleCloseForm: () => Promise<void>;
  setSkipSaveDraftDialog: (skip: boolean) => void;
}

// Each form container provides the context of its own values' type: a reader names that type.
export const FormContext = createContext<unknown>(null);

function isFormContext<V extends FieldValues>(value: unknown): value is FormContextValue<V> {
  return typeof value === 'object' && value !== null && 'form' in value && 'submit' in value;
}

export function useFormContext<V extends FieldValues = FieldValues>(): FormContextValue<V> {
  const value = useContext(FormContext);
  if (!isFormContext<V>(value)) throw new Error('useFormContext must be used within a FormProvider');
  return value;
}

/** The context when there is one; fields of the filter dialog and harnesses may stand alone. */
export function useOptionalFormContext<V extends FieldValues = FieldValues>(): FormContextValue<V> | null {
  const value = useContext(FormContext);
  return isFormContext<V>(value) ? value : null;
}
