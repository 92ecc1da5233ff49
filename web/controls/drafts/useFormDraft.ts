// The draft engine of a form container: periodic and on-change saves, restore and keep-draft questions.
import { useCallback, useEffect, useMemo, useRef, useState } from 'react';
import { useParams } from 'react-router';
import type { FieldValues, UseFormReturn } from 'react-hook-form';
import { hardBack, useNavigation } from '@web/foundation';
import { FormMode } from '../form/formMode';
import type { DraftStore } from './draftStore';

export const DRAFT_SAVE_INTERVAL_MS = 5000;

export interface FormDraftOptions<V extends FieldValues> {
  action?: FormMode;
  indexDBStore?: DraftStore;
  getDraftFormValues?: (form: UseFormReturn<V>) => Promise<unknown> | unknown;
  onDeleteDraft?: () => void | Promise<void>;
}

export function draftKey(action: FormMode | undefined, id?: string): string {
  const mode = String(action ?? FormMode.DEFAULT);
  return id ? `${mode}.${id}` : mode;
}

function isFilledObject(value: unknown): value is Record<string, unknown> {
  return typeof value === 'object' && value !== null && !Array.isArray(value) && Object.keys(value).length > 0;
}

export function useFormDraft<V extends FieldValues>(
  { action, indexDBStore: store, getDraftFormValues, onDeleteDraft }: FormDraftOptions<V>,
  form: UseFormReturn<V>,
) {
  const { id } = useParams();
  const key = draftKey(action, id);
  const { navigate } = useNavigation();
  const [pendingDraft, setPendingDraft] = useState<Record<string, unknown>>();
  const [openHasDraftDialog, setOpenHasDraftDialog] = useState(false);
  const [openSaveDraftDialog, setOpenSaveDraftDialog] = useState(false);
  const [isRestoredForm, setIsRestoredForm] = useState(false);
  // The key whose stored draft has been looked for: until then no notice can be ruled out.
  const [lookedUpKey, setLookedUpKey] = useState<string>();
  const skipSaveDraftDialog = useRef(false);
  const interval = useRef<ReturnType<typeof setInterval>>(undefined);
  // Store operations run one after the other; a deletion bumps the generation, so a save that
  // began before it is dropped instead of writing the draft back.
  const queue = useRef<Promise<unknown>>(Promise.resolve());
  const generation = useRef(0);
  const latest = useRef({ store, key, getDraftFormValues, form });
  latest.current = { store, key, getDraftFormValues, form };

  const enqueue = useCallback(<R>(operation: () => Promise<R>) => {
    const next = queue.current.then(operation, operation);
    queue.current = next.catch(() => undefined);
    return next;
  }, []);

  const hasChangedValues = useCallback((values: unknown) => {
    const { store: current, form: currentForm } = latest.current;
    if (!current || !isFilledObject(values)) return false;
    return JSON.stringify(currentForm.formState.defaultValues ?? {}) !== JSON.stringify(values);
  }, []);

  // A failed write is told once, when saving stops working; the next save that works clears it.
  const [saveDraftFailed, setSaveDraftFailed] = useState(false);
  const failing = useRef(false);
  const saveDraft = useCallback(async () => {
    const { store: current, key: currentKey, getDraftFormValues: transform, form: currentForm } = latest.current;
    if (!current) return true;
    const started = generation.current;
    try {
      const value = transform ? await transform(currentForm) : currentForm.getValues();
      if (!hasChangedValues(value)) return true;
      await enqueue(async () => {
        if (started === generation.current) await current.set(currentKey, value);
      });
      failing.current = false;
      return true;
    } catch (error) {
      console.error(error);
      if (!failing.current) setSaveDraftFailed(true);
      failing.current = true;
      return false;
    }
  }, [enqueue, hasChangedValues]);

  const stopPeriodicSave = useCallback(() => {
    clearInterval(interval.current);
    interval.current = undefined;
  }, []);

  const deleteDraftForm = useCallback(async () => {
    const { store: current, key: currentKey } = latest.current;
    if (!current) return;
    stopPeriodicSave();
    generation.current += 1;
    try {
      await enqueue(() => current.del(currentKey));
    } catch {
      // Left as it is; the form stays usable.
    }
    setOpenHasDraftDialog(false);
  }, [enqueue, stopPeriodicSave]);

  // Mount: look for a draft, then save every few seconds.
  useEffect(() => {
    if (!store) return;
    let active = true;
    store.get(key).then(
      (value) => {
        if (!active) return;
        setLookedUpKey(key);
        if (!isFilledObject(value)) return;
        setPendingDraft(value);
        setOpenHasDraftDialog(true);
      },
      () => {
        if (active) setLookedUpKey(key);
      },
    );
    interval.current = setInterval(() => void saveDraft(), DRAFT_SAVE_INTERVAL_MS);
    return () => {
      active = false;
      stopPeriodicSave();
    };
  }, [store, key, saveDraft, stopPeriodicSave]);

  // Every change of the set of changed fields saves once more. It is followed, not read while
  // drawing: reading it would draw the whole form again at the first key of each field.
  const { control, subscribe } = form;
  const dirtyText = useRef<string>(undefined);
  dirtyText.current ??= JSON.stringify(control._formState.dirtyFields);
  useEffect(() => {
    const changed = (dirtyFields: unknown) => {
      const text = JSON.stringify(dirtyFields);
      if (text === dirtyText.current) return;
      dirtyText.current = text;
      void saveDraft();
    };
    // A field changed before this listened (a screen setting a value as it mounts) counts too.
    changed(control._formState.dirtyFields);
    return subscribe({ formState: { dirtyFields: true }, callback: (state) => changed(state.dirtyFields) });
  }, [control, subscribe, saveDraft]);

  const restoreDraftForm = useCallback(() => {
    if (pendingDraft) {
      for (const [name, value] of Object.entries(pendingDraft))
        form.setValue(name as never, value as never, { shouldDirty: false });
    }
    setOpenHasDraftDialog(false);
    setIsRestoredForm(true);
  }, [pendingDraft, form]);

  const handleDraftDeletion = useCallback(async () => {
    if (onDeleteDraft) await onDeleteDraft();
    else await deleteDraftForm();
  }, [onDeleteDraft, deleteDraftForm]);

  // Leaving is only safe once the draft is really stored: otherwise the user stays on the form.
  const closeAndSave = useCallback(async () => {
    if (await saveDraft()) {
      hardBack();
      return;
    }
    setOpenSaveDraftDialog(false);
    setSaveDraftFailed(true);
  }, [saveDraft]);

  const closeAndDiscard = useCallback(async () => {
    if (onDeleteDraft) {
      await onDeleteDraft();
      return;
    }
    await deleteDraftForm();
    hardBack();
  }, [onDeleteDraft, deleteDraftForm]);

  const handleCloseForm = useCallback(async () => {
    if (skipSaveDraftDialog.current) {
      skipSaveDraftDialog.current = false;
      navigate('/home');
      return;
    }
    if (hasChangedValues(latest.current.form.getValues())) {
      setOpenSaveDraftDialog(true);
      return;
    }
    if (!onDeleteDraft) await deleteDraftForm();
    hardBack();
  }, [navigate, hasChangedValues, onDeleteDraft, deleteDraftForm]);

  const setSkipSaveDraftDialog = useCallback((skip: boolean) => {
    skipSaveDraftDialog.current = skip;
  }, []);

  return useMemo(
    () => ({
      hasStore: Boolean(store),
      draftLookedUp: !store || lookedUpKey === key,
      action,
      pendingDraft,
      openHasDraftDialog,
      openSaveDraftDialog,
      isRestoredForm,
      restoreDraftForm,
      deleteDraftForm,
      handleDraftDeletion,
      handleCloseForm,
      closeAndSave,
      saveDraftFailed,
      setSaveDraftFailed,
      closeAndDiscard,
      saveDraft,
      setOpenSaveDraftDialog,
      setSkipSaveDraftDialog,
    }),
    [
      store,
      lookedUpKey,
      key,
      action,
      pendingDraft,
      openHasDraftDialog,
      openSaveDraftDialog,
      isRestoredForm,
      restoreDraftForm,
      deleteDraftForm,
      handleDraftDeletion,
      handleCloseForm,
      closeAndSave,
      saveDraftFailed,
      closeAndDiscard,
      saveDraft,
      setSkipSaveDraftDialog,
    ],
  );
}

export type FormDraft = ReturnType<typeof useFormDraft>;
