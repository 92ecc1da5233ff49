import { yupResolver } from '@hookform/resolvers/yup';
import type { ResolverOptions } from 'react-hook-form';
import { describe, expect, it } from 'vitest';
import { array, boolean, mixed, number, object, ref, string } from 'yup';
import { checksFieldsAlone, fieldwiseResolver } from './fieldwiseResolver';
import { labeledSchema } from './schema';

// A field as a yup that stored its \`when\` rules elsewhere would give it.
function withoutConditions<T extends object>(field: T): T {
  delete (field as { conditions?: unknown }).conditions;
  return field;
}

const options = { fields: {}, shouldUseNativeValidation: false } as ResolverOptions<Record<string, unknown>>;

const entry = object({
  name: string().required(),
  weight: number()
    .transform((value: number) => (Number.isNaN(value) ? undefined : value))
    .moreThan(0),
  isPackage: boolean().default(false),
  packageType: mixed().when('isPackage', { is: true, then: (rule) => rule.required() }),
});

const schema = () =>
  labeledSchema({
    name: string().required(),
    supplier: string().required(),
    initialWeight: number().default(0),
    kitItems: array().of(entry),
  });

/** A required text whose every check notes the field's name in `checked`. */
const countedText = (checked: string[]) => (name: string) =>
  string()
    .required()
    .test('counted', 'never', () => {
      checked.push(name);
      return true;
    });

describe('checking a form field by field', () => {
  it.each([
    ['a valid form', { name: 'Kit', supplier: 'Sul', kitItems: [{ name: 'Pinça', weight: 10 }] }],
    ['a missing name and supplier', { name: '', kitItems: [] }],
    ['an entry without its name', { name: 'Kit', supplier: 'Sul', kitItems: [{ name: '', weight: 10 }] }],
    ['an entry weighing nothing', { name: 'Kit', supplier: 'Sul', kitItems: [{ name: 'Pinça', weight: Number.NaN }] }],
    ['a package without its type', { name: 'Kit', supplier: 'Sul', kitItems: [{ name: 'Caixa', isPackage: true }] }],
    ['a key the schema does not know', { id: 7, name: 'Kit', supplier: 'Sul' }],
  ])('gives what the whole schema gives for %s', async (_case, values: Record<string, unknown>) => {
    const whole = await (yupResolver(schema()) as unknown as ReturnType<typeof fieldwiseResolver>)(
      values,
      undefined,
      options,
    );
    const fieldwise = fieldwiseResolver(schema());
    // Twice: the second time from what it remembers of the first.
    for (let round = 0; round < 2; round++) expect(await fieldwise(values, undefined, options)).toEqual(whole);
  });

  it('checks again only the field that changed, whether it last passed or failed', async () => {
    const checked: string[] = [];
    const counted = countedText(checked);
    const resolve = fieldwiseResolver(object({ name: counted('name'), supplier: counted('supplier') }));
    await resolve({ name: 'K', supplier: 'S' }, undefined, options);
    expect(checked.sort()).toEqual(['name', 'supplier']);
    checked.length = 0;
    await resolve({ name: 'Ki', supplier: 'S' }, undefined, options);
    expect(checked).toEqual(['name']);
    checked.length = 0;
    const failed = await resolve({ name: '', supplier: 'S' }, undefined, options);
    expect(Object.keys(failed.errors)).toEqual(['name']);
    checked.length = 0;
    const again = await resolve({ name: '', supplier: 'S' }, undefined, options);
    expect(Object.keys(again.errors)).toEqual(['name']);
    expect(checked).toEqual([]);
    // What was handed on may be changed by the form without changing what the next call gives.
    delete (again.errors as Record<string, unknown>).name;
    const third = await resolve({ name: '', supplier: 'S' }, undefined, options);
    expect(third.errors).toEqual(failed.errors);
    expect((await resolve({ name: 'Kit', supplier: 'S' }, undefined, options)).values).toEqual({
      name: 'Kit',
      supplier: 'S',
    });
  });

  it('checked ahead, the first call checks only the changed field and those that failed ahead', async () => {
    const checked: string[] = [];
    const counted = countedText(checked);
    const rules = () => object({ name: counted('name'), supplier: counted('supplier'), notes: counted('notes') });
    const resolve = fieldwiseResolver(rules());
    const shown = { name: '', supplier: 'Sul', notes: '' };
    let rounds = 1;
    while (await resolve.checkAhead!(shown)) rounds++;
    expect(rounds).toBe(3);
    expect(checked.sort()).toEqual(['name', 'notes', 'supplier']);
    expect(await resolve.checkAhead!(shown)).toBe(false);
    checked.length = 0;
    const input = document.createElement('input');
    const formOptions = {
      ...options,
      fields: { notes: { ref: input, name: 'notes' } },
    } as unknown as ResolverOptions<Record<string, unknown>>;
    const typed = { ...shown, name: 'K' };
    const result = await resolve(typed, undefined, formOptions);
    // The name typed into, and the notes whose failure was not remembered.
    expect(checked.sort()).toEqual(['name', 'notes']);
    expect(result).toEqual(
      await (yupResolver(rules()) as unknown as ReturnType<typeof fieldwiseResolver>)(typed, undefined, formOptions),
    );
    expect((result.errors.notes as { ref?: unknown }).ref).toBe(input);
  });

  it("a field's own test that reads the rest of the form sees it", async () => {
    // As the cycle's end hour is judged with its end day.
    const resolve = fieldwiseResolver(
      object({
        endDate: string(),
        endHour: string().test('ahead', 'ahead', function (hour) {
          return `${(this.parent as { endDate?: string }).endDate} ${hour}` < '2026-03-10 14:00';
        }),
      }),
    );
    const late = await resolve({ endDate: '2026-03-10', endHour: '14:55' }, undefined, options);
    expect(Object.keys(late.errors)).toEqual(['endHour']);
    const early = await resolve({ endDate: '2026-03-10', endHour: '12:55' }, undefined, options);
    expect(early.errors).toEqual({});
  });

  it.each([
    ['fields that read only themselves', object({ name: string(), items: array().of(entry) }), true],
    ['a rule on the whole object', object({ a: string() }).test('both', 'x', () => true), false],
    ['a field that points at another', object({ password: string(), again: string().oneOf([ref('password')]) }), false],
    [
      'a field that changes with another',
      object({ a: boolean(), b: string().when('a', { is: true, then: (r) => r.required() }) }),
      false,
    ],
    ['a field whose rules on others cannot be read', object({ a: withoutConditions(string()) }), false],
  ])('a schema of %s may be checked field by field: %s', (_case, rules, alone) => {
    expect(checksFieldsAlone(rules)).toBe(alone);
  });
});
