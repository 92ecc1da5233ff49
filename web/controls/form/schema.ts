// Schema and option helpers of the forms.
import { number, object, string, type AnyObject, type AnySchema, type ObjectSchema } from 'yup';
import type { UseFormReturn, FieldValues, Path, SetValueConfig } from 'react-hook-form';
import { T } from '@web/foundation';
import './validationMessages';

export interface Option {
  value: number | string;
  label: string;
}

export interface IdName {
  id: number;
  name: string;
}

/** Every rule carries the translated label of its key, so messages name the field as it is shown. */
export function labeledSchema<S extends Record<string, AnySchema>>(shape: S) {
  const labeled = Object.fromEntries(Object.entries(shape).map(([key, rule]) => [key, rule.label(T(`label:${key}`))]));
  return object(labeled as S);
}

export const optionSchema = object({
  label: string().required(),
  value: number().required(),
});

export function setFormValues<V extends FieldValues>(
  form: Pick<UseFormReturn<V>, 'setValue'>,
  values: Partial<V>,
  flags?: SetValueConfig,
) {
  for (const [key, value] of Object.entries(values)) form.setValue(key as Path<V>, value, flags);
}

export function pickSchemaFields<V extends object>(
  schema: ObjectSchema<AnyObject> | { fields: Record<string, unknown> },
  values: V,
): Partial<V> {
  const keys = new Set([...Object.keys(schema.fields), 'id']);
  return Object.fromEntries(Object.entries(values ?? {}).filter(([key]) => keys.has(key))) as Partial<V>;
}

export function toOption(record?: { id: number | string; name: string } | null): Option | undefined {
  if (!record) return undefined;
  return { value: record.id, label: record.name };
}

export function toOptionOrDefault(
  record?: { id?: number | string | null; name?: string | null } | null,
  fallbackKey = 'common:noName',
  fallbackValue: number | string = 0,
): Option {
  return { value: record?.id ?? fallbackValue, label: record?.name ?? T(fallbackKey) };
}

export function optionToId(option?: Partial<Option> | null): number | undefined {
  if (!option) return undefined;
  return option.value === undefined || option.value === null || option.value === '' ? 0 : Number(option.value);
}

export function optionToIdName(option?: Partial<Option> | null): IdName {
  if (!option) return { id: 0, name: '' };
  return { id: Number(option.value), name: option.label ?? '' };
}

/** A field read by a computed path, taken only when it holds a number. */
export function numberValue(value: unknown): number | undefined {
  return typeof value === 'number' ? value : undefined;
}

/** A field read by a computed path, taken only when it holds a text. */
export function textValue(value: unknown): string | undefined {
  return typeof value === 'string' ? value : undefined;
}
