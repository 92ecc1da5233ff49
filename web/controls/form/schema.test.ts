import { describe, expect, it } from 'vitest';
import { array, number, string } from 'yup';
import { initTranslation } from '@web/foundation';
import {
  labeledSchema,
  optionSchema,
  optionToId,
  optionToIdName,
  pickSchemaFields,
  toOption,
  toOptionOrDefault,
} from './schema';
import { applyValidationMessages } from './validationMessages';

initTranslation({ language: 'pt' });

describe('option helpers', () => {
  it.each([
    ['toOption of a record', toOption({ id: 3, name: 'Pinça' }), { value: 3, label: 'Pinça' }],
    ['toOption of none', toOption(null), undefined],
    ['toOptionOrDefault of none', toOptionOrDefault(null), { value: 0, label: 'Sem nome' }],
    ['toOptionOrDefault keeps the record', toOptionOrDefault({ id: 2, name: 'Cabo' }), { value: 2, label: 'Cabo' }],
    ['optionToId of text', optionToId({ value: '12', label: 'x' }), 12],
    ['optionToId of empty', optionToId({ value: '', label: 'x' }), 0],
    ['optionToId of none', optionToId(undefined), undefined],
    ['optionToIdName', optionToIdName({ value: '5', label: 'Sala' }), { id: 5, name: 'Sala' }],
    ['optionToIdName of none', optionToIdName(null), { id: 0, name: '' }],
  ])('%s', (_case, result, expected) => {
    expect(result).toEqual(expected);
  });

  it('pickSchemaFields keeps the declared keys and the id', () => {
    const schema = labeledSchema({ name: string(), weight: number() });
    expect(pickSchemaFields(schema, { id: 1, name: 'a', weight: 2, extra: true })).toEqual({
      id: 1,
      name: 'a',
      weight: 2,
    });
  });

  it('a field built on the option rule fails on both parts when nothing is chosen', async () => {
    applyValidationMessages('pt-BR');
    const schema = labeledSchema({ type: optionSchema });
    const errors = await schema
      .validate({ type: {} }, { abortEarly: false })
      .catch((error: { errors: string[] }) => error.errors);
    expect(errors).toHaveLength(2);
  });
});

describe('validation messages', () => {
  const schema = () =>
    labeledSchema({ name: string().required(), barcode: string().min(1).max(1), items: array().min(1) });
  it.each([
    [
      'pt-BR',
      ['Nome é obrigatório', 'Código de barras deve ter no mínimo 1 caractere', 'Itens deve ter no mínimo 1 item'],
    ],
    [
      'es',
      [
        'Nome es un campo requerido',
        'Código de barras debe ser al menos 1 caracteres',
        'Itens el campo debe tener al menos 1 elementos',
      ],
    ],
    [
      'en-US',
      [
        'Nome is a required field',
        'Código de barras must be at least 1 characters',
        'Itens field must have at least 1 items',
      ],
    ],
  ])('the message set of %s (labels in the language of the texts)', async (code, expected) => {
    applyValidationMessages(code);
    const errors = await schema()
      .validate({ name: '', barcode: '', items: [] }, { abortEarly: false })
      .catch((error: { errors: string[] }) => error.errors);
    expect(errors).toEqual(expected);
    applyValidationMessages('pt-BR');
  });

  it('the Portuguese maximum counts in the singular for one', async () => {
    const errors = await labeledSchema({ barcode: string().max(1) })
      .validate({ barcode: 'ab' })
      .catch((error: { errors: string[] }) => error.errors);
    expect(errors).toEqual(['Código de barras deve ter no máximo 1 caractere']);
  });
});
