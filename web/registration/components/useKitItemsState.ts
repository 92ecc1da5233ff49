import { useCallback, useRef, useState } from 'react';
import { useWatch } from 'react-hook-form';
import { ValidationError } from 'yup';
import { useFormContext } from '@web/controls';
import { kitItemSchema, type KitFormValues, type KitItemFormValues } from '../forms/schemas';
import type { FinishedEntry } from './FinishedKitItemsGrid';

export function finishedEntriesOf(kitItems: KitItemFormValues[] | undefined): FinishedEntry[] {
  return (kitItems ?? []).map((entry, index) => ({ entry, index })).filter(({ entry }) => entry.isFinished);
}

/** The message of the first rule an entry breaks (a weight of 0 or none, as a server may hold), if any. */
export function entryProblem(entry: KitItemFormValues): string | undefined {
  try {
    kitItemSchema.validateSync(entry);
    return undefined;
  } catch (error) {
    if (error instanceof ValidationError) return error.message;
    throw error;
  }
}

// What the entry's rules read; its photo only by kind, as a new photo is a long data address.
const ruleKey = ({ photo, ...entry }: KitItemFormValues) => JSON.stringify([typeof photo, entry]);

/**
 * The entry's problem, checked once per content: the form renders on every key, and checking each
 * entry of a large kit again each time is most of a key's work.
 */
function knownProblem(known: Map<string, string | undefined>, entry: KitItemFormValues): string | undefined {
  const key = ruleKey(entry);
  if (known.has(key)) return known.get(key);
  if (known.size > 500) known.clear();
  const problem = entryProblem(entry);
  known.set(key, problem);
  return problem;
}

/** A kit holds at least one package and one entry that is not a package. */
export function hasPackageMix(entries: KitItemFormValues[]): boolean {
  return entries.some((entry) => entry.isPackage) && entries.some((entry) => !entry.isPackage);
}

/** The kit's item entries: the finished ones and the entry being worked on. */
export function useKitItemsState() {
  const { form } = useFormContext<KitFormValues>();
  // Its own subscription: a change of an entry draws the readers of the entries, not the whole form.
  const finishedItems = finishedEntriesOf(useWatch({ control: form.control, name: 'kitItems' }));
  const canProceed = hasPackageMix(finishedItems.map(({ entry }) => entry));
  const problems = useRef(new Map<string, string | undefined>());
  const invalidCount = finishedItems.filter(({ entry }) => knownProblem(problems.current, entry) !== undefined).length;
  const [editing, setEditing] = useState<number>();
  const indexItem = editing ?? finishedItems.length;
  const fieldName = `kitItems.${indexItem}`;

  const finishedOnly = useCallback(
    () => finishedEntriesOf(form.getValues('kitItems')).map(({ entry }) => entry),
    [form],
  );

  /** A deletion keeps only the finished entries: a half-done one goes with it. */
  const deleteEntry = useCallback(
    (index: number) => {
      const left = finishedEntriesOf(form.getValues('kitItems'))
        .filter((finished) => finished.index !== index)
        .map(({ entry }) => entry);
      form.setValue('kitItems', left, { shouldDirty: true });
      setEditing(undefined);
    },
    [form],
  );

  const finishEntry = useCallback(() => {
    form.setValue(`${fieldName}.isFinished` as never, true as never, { shouldDirty: true });
    setEditing(undefined);
  }, [form, fieldName]);

  /** A code read for an unfinished entry is dropped; a finished one keeps its own. */
  const dropUnfinishedCode = useCallback(() => {
    const entry = form.getValues(fieldName as never) as KitItemFormValues | undefined;
    if (entry && !entry.isFinished) form.setValue(`${fieldName}.barcode` as never, undefined as never);
  }, [form, fieldName]);

  const writePackageFlag = useCallback(() => {
    const flag = Boolean(form.getValues(`${fieldName}.isPackage` as never));
    form.setValue(`${fieldName}.isPackage` as never, flag as never);
    void form.trigger(fieldName as never);
  }, [form, fieldName]);

  const keepFinished = useCallback(() => {
    form.setValue('kitItems', finishedOnly(), { shouldDirty: true });
  }, [form, finishedOnly]);

  return {
    finishedItems,
    canProceed,
    invalidCount,
    indexItem,
    fieldName,
    editing,
    setEditing,
    deleteEntry,
    finishEntry,
    dropUnfinishedCode,
    writePackageFlag,
    keepFinished,
  };
}
