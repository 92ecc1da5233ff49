import { stopIdle, whenIdle, type IdleWait } from '@web/foundation';
import { Fragment, useCallback, useEffect, useMemo, useSyncExternalStore, type ReactNode } from 'react';
import { useForm, type DefaultValues, type FieldValues, type Mode, type UseFormReturn } from 'react-hook-form';
import { styled, type HTMLStyledProps } from 'styled-system/jsx';
import type { AnyObjectSchema } from 'yup';
import { DraftDialogs } from '../drafts/DraftDialogs';
import { useFormDraft, type FormDraftOptions } from '../drafts/useFormDraft';
import { OnScreenKeyboard, type OnScreenKeyboardProps } from '../keyboard/OnScreenKeyboard';
import { useKeyboardFocus } from '../keyboard/useKeyboardFocus';
import { fieldwiseResolver } from './fieldwiseResolver';
import { FormContext, type FormContextValue } from './FormContext';

export interface FormContainerProps<V extends FieldValues>
  extends FormDraftOptions<V>, Omit<HTMLStyledProps<'form'>, 'onSubmit' | 'children' | 'defaultValue' | 'action'> {
  formSchema?: AnyObjectSchema;
  defaultValues?: DefaultValues<V>;
  mode?: Mode;
  shouldFocusError?: boolean;
  onSubmit?: (values: V, form: UseFormReturn<V>) => unknown;
  children?: ReactNode;
}

export function FormContainer<V extends FieldValues = FieldValues>({
  formSchema,
  defaultValues,
  mode,
  shouldFocusError = true,
  action,
  indexDBStore,
  getDraftFormValues,
  onDeleteDraft,
  onSubmit,
  children,
  ...boxProps
}: FormContainerProps<V>) {
  // Built once per schema: it remembers the fields that passed, so a key checks only its own field.
  const resolver = useMemo(() => (formSchema ? fieldwiseResolver<V>(formSchema) : undefined), [formSchema]);
  const raw = useForm<V>({
    resolver,
    defaultValues,
    mode,
    shouldFocusError,
  });
  const { getValues } = raw;
  // While the operator reads the form, its fields are checked one by one in idle time: the first key
  // then checks only the field typed into, as every later key does.
  useEffect(() => {
    const checkAhead = resolver?.checkAhead;
    if (!checkAhead) return;
    let wait: IdleWait | undefined;
    let stopped = false;
    const next = () => {
      wait = whenIdle(() => {
        // A check that throws is left to the form's own call, which shows it.
        checkAhead(getValues()).then(
          (more) => {
            if (more && !stopped) next();
          },
          () => undefined,
        );
      });
    };
    next();
    return () => {
      stopped = true;
      if (wait !== undefined) stopIdle(wait);
    };
  }, [resolver, getValues]);
  const rawSetValue = raw.setValue;
  // A value set by a screen counts as a change, which drives the draft saves.
  const setValue = useCallback<UseFormReturn<V>['setValue']>(
    (name, value, options) => rawSetValue(name, value, { shouldDirty: true, ...options }),
    [rawSetValue],
  );
  const form = { ...raw, setValue } as UseFormReturn<V>;

  const draft = useFormDraft<V>({ action, indexDBStore, getDraftFormValues, onDeleteDraft }, raw);
  const keyboard = useKeyboardFocus();
  const { closeKeyboard } = keyboard;

  const submit = useCallback(
    () =>
      raw.handleSubmit(async (values) => {
        await onSubmit?.(values, form);
        closeKeyboard();
      })(),
    // eslint-disable-next-line react-hooks/exhaustive-deps
    [raw.handleSubmit, onSubmit, closeKeyboard],
  );

  const context: FormContextValue<V> = {
    form,
    isRestoredForm: draft.isRestoredForm,
    shouldFocusError,
    focusField: keyboard.focusField,
    onSubmit,
    submit,
    deleteDraftForm: draft.deleteDraftForm,
    closeKeyboard,
    handleCloseForm: draft.handleCloseForm,
    setSkipSaveDraftDialog: draft.setSkipSaveDraftDialog,
  };

  const refocus = useMemo(
    () => () => {
      const name = keyboard.fieldName;
      if (name) setTimeout(() => raw.setFocus(name as never), 10);
    },
    [keyboard.fieldName, raw],
  );

  return (
    <FormContext.Provider value={context}>
      <styled.form
        id="form.provider"
        w="full"
        mb="4"
        zIndex={10}
        noValidate
        // Tests wait for this before ruling out the draft notice.
        data-draft={draft.draftLookedUp ? 'looked-up' : 'looking'}
        onSubmit={(event) => {
          event.preventDefault();
          void submit();
        }}
        {...boxProps}
      >
        {/* Restoring a draft rebuilds the content, so fields that read their value once show it. */}
        <Fragment key={draft.isRestoredForm ? 'restored' : 'fresh'}>{children}</Fragment>
      </styled.form>
      <BoundKeyboard
        form={raw}
        open={keyboard.open}
        fieldName={keyboard.fieldName}
        layout={keyboard.layout}
        onChange={(text) => {
          if (!keyboard.fieldName) return;
          const value = keyboard.transform ? keyboard.transform(text) : text;
          setValue(keyboard.fieldName as never, value as never, { shouldValidate: true });
        }}
        onClose={closeKeyboard}
        onEnter={() => void submit()}
        onKeyPress={refocus}
      />
      <DraftDialogs draft={draft} />
    </FormContext.Provider>
  );
}

/**
 * The on-screen keyboard showing the value of the field it types into. It follows that one field on
 * its own: a key pressed on it draws the keyboard and the field, not the whole form again. Closed, it
 * follows none: a watch of no name is told of every key in the form, and costs a copy of all values.
 */
function BoundKeyboard<V extends FieldValues>({
  form,
  fieldName,
  ...props
}: Omit<OnScreenKeyboardProps, 'value'> & { form: UseFormReturn<V> }) {
  const { subscribe, getValues } = form;
  const follow = useCallback(
    (notify: () => void) =>
      fieldName
        ? subscribe({ name: fieldName as never, exact: true, formState: { values: true }, callback: notify })
        : () => undefined,
    [subscribe, fieldName],
  );
  const read = () => {
    const value: unknown = fieldName ? getValues(fieldName as never) : undefined;
    return value == null ? '' : String(value);
  };
  const value = useSyncExternalStore(follow, read, read);
  return <OnScreenKeyboard {...props} fieldName={fieldName} value={value} />;
}
