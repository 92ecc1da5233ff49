import { yupResolver } from '@hookform/resolvers/yup';
import type { FieldErrors, FieldValues, Resolver } from 'react-hook-form';
import type { AnyObjectSchema, AnySchema } from 'yup';

interface Checked {
  text: string;
  value: unknown;
}

// What a field's rules read: its own value. A photo is a long data address, compared whole all the same.
const textOf = (value: unknown) =>
  typeof value === 'object' && value !== null ? JSON.stringify(value) : `${typeof value}:${String(value)}`;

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

/**
 * The schema's check of the whole form, field by field: a field whose value has not changed since it
 * last passed is not checked again. A key in one field then costs that field's rules, not those of
 * every entry of a kit. Errors and the values handed on are the whole schema's.
 */
export function fieldwiseResolver<V extends FieldValues>(schema: AnyObjectSchema): Resolver<V> {
  const whole = yupResolver(schema) as unknown as Resolver<V>;
  if (!checksFieldsAlone(schema)) return whole;
  const keys = Object.keys(schema.fields);
  const resolvers = new Map(keys.map((key) => [key, yupResolver(schema.pick([key])) as unknown as Resolver<V>]));
  const passed = new Map<string, Checked>();
  return async (values, context, options) => {
    let errors: FieldErrors<V> = {};
    const output: Record<string, unknown> = { ...values };
    await Promise.all(
      keys.map(async (key) => {
        const text = textOf((values as Record<string, unknown>)[key]);
        const known = passed.get(key);
        if (known && known.text === text) {
          if (known.value !== undefined || key in values) output[key] = known.value;
          return;
        }
        const result = await resolvers.get(key)!(values, context, options);
        if (Object.keys(result.errors).length > 0) {
          passed.delete(key);
          errors = { ...errors, ...result.errors };
          return;
        }
        const value = (result.values as Record<string, unknown>)[key];
        passed.set(key, { text, value });
        if (value !== undefined || key in values) output[key] = value;
      }),
    );
    if (Object.keys(errors).length > 0) return { values: {}, errors };
    return { values: output as V, errors: {} };
  };
}
