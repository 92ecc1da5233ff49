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

export const FormContext = createContext<FormContextValue | null>(null);

export function useFormContext<V extends FieldValues = FieldValues>(): FormContextValue<V> {
  const value = useContext(FormContext);
  if (!value) throw new Error('useFormContext must be used within a FormProvider');
  return value as unknown as FormContextValue<V>;
}

/** The context when there is one; fields of the filter dialog and harnesses may stand alone. */
export function useOptionalFormContext<V extends FieldValues = FieldValues>(): FormContextValue<V> | null {
  return useContext(FormContext) as unknown as FormContextValue<V> | null;
}
