import { yupResolver } from '@hookform/resolvers/yup';
import type { FieldErrors, FieldValues, Resolver, ResolverOptions } from 'react-hook-form';
import type { AnyObjectSchema, AnySchema } from 'yup';

interface Checked {
  /** What was checked: the value itself, or the text of an object (the form changes entries in place). */
  seen: unknown;
  value: unknown;
  errors?: FieldErrors;
}

// What a field's rules read: its own value. A text, a number or a photo's data address is compared as
// it is, at no cost; an object by its text, as the form sets the fields inside it in place.
const seenOf = (value: unknown) => (typeof value === 'object' && value !== null ? JSON.stringify(value) : value);

/**
 * Whether each field's rules read only the field itself: no rule on the whole object, no field that
 * changes with another (`when`) or points at one (`ref`). Only then may a field be checked alone.
 */
export function checksFieldsAlone(schema: AnyObjectSchema): boolean {
  // yup keeps a field's `when` rules in a property it does not document: where it cannot be read,
  // the field may depend on another.
  const whenRead = Object.values(schema.fields as Record<string, AnySchema>).every((field) => {
    const { conditions } = field as unknown as { conditions?: unknown };
    return Array.isArray(conditions) && conditions.length === 0;
  });
  if (!whenRead) return false;
  const description = schema.describe();
  if (description.tests.length > 0) return false;
  return !JSON.stringify(description).includes('"type":"ref"');
}

export interface FieldwiseResolver<V extends FieldValues> extends Resolver<V> {
  /**
   * Checks one field not yet checked, with the form's values as they stand, so the first key does not
   * pay for every field; gives false when none is left. Only a pass is remembered: a failure's errors
   * point at the form's inputs, which only the form's own call hands over.
   */
  checkAhead?: (values: V) => Promise<boolean>;
}

const aheadOptions = { fields: {}, shouldUseNativeValidation: false } as ResolverOptions<FieldValues>;

/**
 * The schema's check of the whole form, field by field: a field whose value has not changed since it
 * was last checked is not checked again, whether it passed or failed. A key in one field then costs
 * that field's rules, not those of every entry of a kit (a kit being edited holds an entry not yet
 * filled in, which fails until it is). Errors and the values handed on are the whole schema's.
 */
export function fieldwiseResolver<V extends FieldValues>(schema: AnyObjectSchema): FieldwiseResolver<V> {
  const whole = yupResolver(schema) as unknown as Resolver<V>;
  if (!checksFieldsAlone(schema)) return whole;
  const keys = Object.keys(schema.fields);
  const resolvers = new Map(keys.map((key) => [key, yupResolver(schema.pick([key])) as unknown as Resolver<V>]));
  const checked = new Map<string, Checked>();
  const triedAhead = new Set<string>();
  const resolve: FieldwiseResolver<V> = async (values, context, options) => {
    let errors: FieldErrors<V> = {};
    const output: Record<string, unknown> = { ...values };
    await Promise.all(
      keys.map(async (key) => {
        const own = (values as Record<string, unknown>)[key];
        const seen = seenOf(own);
        let known = checked.get(key);
        if (!known || !Object.is(known.seen, seen)) {
          // A rule's own test may read the rest of the form (`this.parent`): it is given the whole form.
          const result = await resolvers.get(key)!(values, context, options);
          const failed = Object.keys(result.errors).length > 0;
          known = failed
            ? { seen, value: undefined, errors: result.errors as FieldErrors }
            : { seen, value: (result.values as Record<string, unknown>)[key] };
          checked.set(key, known);
        }
        // The form clears and sets errors in place: it is handed a copy, never what is remembered.
        if (known.errors) errors = { ...errors, ...(copyErrors(known.errors) as FieldErrors<V>) };
        else if (known.value !== undefined || key in values) output[key] = known.value;
      }),
    );
    if (Object.keys(errors).length > 0) return { values: {}, errors };
    return { values: output as V, errors: {} };
  };
  resolve.checkAhead = async (values) => {
    const key = keys.find((name) => !checked.has(name) && !triedAhead.has(name));
    if (key === undefined) return false;
    triedAhead.add(key);
    const seen = seenOf((values as Record<string, unknown>)[key]);
    const result = await resolvers.get(key)!(values, undefined, aheadOptions as ResolverOptions<V>);
    // A key may have been checked meanwhile, with newer values: that check stands.
    if (Object.keys(result.errors).length === 0 && !checked.has(key))
      checked.set(key, { seen, value: (result.values as Record<string, unknown>)[key] });
    return keys.some((name) => !checked.has(name) && !triedAhead.has(name));
  };
  return resolve;
}

/** The errors' tree copied, each error's input (`ref`) kept as it is. */
function copyErrors(node: unknown): unknown {
  if (typeof node !== 'object' || node === null) return node;
  if (Array.isArray(node)) return node.map(copyErrors);
  return Object.fromEntries(
    Object.entries(node as Record<string, unknown>).map(([key, value]) => [
      key,
      key === 'ref' ? value : copyErrors(value),
    ]),
  );
}
