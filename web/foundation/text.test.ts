import { beforeAll, describe, expect, it } from 'vitest';
import { initTranslation } from './i18n';
import {
  capitalize,
  countText,
  dialogText,
  fillPlaceholder,
  firstKey,
  includesText,
  isEmptyObject,
  isNonEmptyObject,
  isSameJson,
  lowerFirst,
  orderBySelection,
  placeholderName,
  pluralize,
  selectTypePlaceholder,
  toKebabCase,
  withEntityType,
} from './text';

beforeAll(() => {
  initTranslation({
    language: 'pt',
    resources: {
      pt: {
        action: { save: 'Salvar', cancel: 'Cancelar' },
        common: { attention: 'Atenção', total: 'Total: {{entity}} ({{count}})' },
        entity: { kit_one: 'kit', kit_other: 'kits' },
        label: { article: { masc: 'o' }, itemType: 'Tipo de item' },
        placeholder: { selectType: 'Selecione {{article}} {{entity, lower}}' },
      },
    },
  });
});

describe('text helpers', () => {
  it.each([
    [0, 'kit', undefined, 'kit'],
    [1, 'kit', undefined, 'kit'],
    [2, 'kit', undefined, 'kits'],
    [3, 'item', 'itens', 'itens'],
  ])('pluralize(%s, %s, %s) = %s', (count, word, plural, expected) => {
    expect(pluralize(count, word, plural)).toBe(expected);
  });

  it.each([
    ['ÁGUA OXIGENADA', 'Água oxigenada'],
    ['éTICO', 'Ético'],
    ['', ''],
    [42, ''],
    [null, ''],
  ])('capitalize(%o) = %o', (text, expected) => {
    expect(capitalize(text)).toBe(expected);
  });

  it.each([
    ['KitItem', 'kitItem'],
    [undefined, ''],
  ])('lowerFirst(%o) = %o', (text, expected) => {
    expect(lowerFirst(text)).toBe(expected);
  });

  it.each([
    ['KitItem', 'kit-item'],
    ['surgeryRoom', 'surgery-room'],
    ['Kit', 'kit'],
  ])('toKebabCase(%s) = %s', (text, expected) => {
    expect(toKebabCase(text)).toBe(expected);
  });

  it.each([
    ['save', 'action', undefined, 'Salvar'],
    ['attention', 'action', undefined, 'Atenção'],
    ['Uma frase qualquer: sem chave', 'action', undefined, 'Uma frase qualquer: sem chave'],
    [undefined, 'action', 'cancel', 'Cancelar'],
    ['', undefined, undefined, ''],
  ])('dialogText(%o, %o, %o) = %o', (text, namespace, fallback, expected) => {
    expect(dialogText(text, namespace, fallback)).toBe(expected);
  });

  it('countText passes the counted entity and the count', () => {
    expect(countText('common:total', 'entity:kit', 2)).toBe('Total: kits (2)');
  });

  it('selectTypePlaceholder fills the article and the lowered entity', () => {
    expect(selectTypePlaceholder('label:article:masc', 'label:itemType')).toBe('Selecione o tipo de item');
  });

  it.each([
    ['Kit {kitName} lido ', 'K-1', 'kitName', 'Kit K-1 lido'],
    ['  Kit {kitName} lido ', undefined, 'kitName', 'Kit {kitName} lido'],
    ['{a} e {b} e {}', 'X', '', 'X e X e X'],
    ['{a} e {b}', 'X', 'b', '{a} e X'],
    ['Valor {v}', '', 'v', 'Valor'],
    ['Valor {v}', 0, 'v', 'Valor 0'],
  ])('fillPlaceholder(%o, %o, %o) = %o', (text, value, name, expected) => {
    expect(fillPlaceholder(text, value, name)).toBe(expected);
  });

  it.each([
    ['O kit {kitName} foi {status}', 'kitName'],
    ['sem marca', ''],
  ])('placeholderName(%o) = %o', (text, expected) => {
    expect(placeholderName(text)).toBe(expected);
  });

  it('includesText compares lowered texts', () => {
    expect(includesText('Kit Cirúrgico', 'CIRÚ')).toBe(true);
    expect(includesText(1234, '23')).toBe(true);
    expect(includesText(null, 'x')).toBe(false);
  });
});

describe('object and list helpers', () => {
  it('emptiness, first key and JSON sameness', () => {
    expect([isEmptyObject({}), isEmptyObject({ a: 1 }), isNonEmptyObject({ a: 1 }), isNonEmptyObject({})]).toEqual([
      true,
      false,
      true,
      false,
    ]);
    expect(firstKey({ b: 1, a: 2 })).toBe('b');
    expect(isSameJson({ a: 1, b: 2 }, { a: 1, b: 2 })).toBe(true);
    expect(isSameJson({ a: 1, b: 2 }, { b: 2, a: 1 })).toBe(false);
    expect(isSameJson(undefined, {})).toBe(true);
  });

  const items = [{ id: 10 }, { id: 11 }, { id: 12 }, { id: 13 }];
  it.each([
    [
      'newest selection first, then the rest in order',
      [
        { itemId: 12, selectedAt: '2025-03-07T10:00:00Z' },
        { itemIndex: 0, selectedAt: '2025-03-07T10:05:00Z' },
      ],
      [10, 12, 11, 13],
    ],
    [
      'selections of missing items are dropped',
      [
        { itemId: 99, selectedAt: '2025-03-07T10:00:00Z' },
        { itemIndex: 7, selectedAt: '2025-03-07T10:01:00Z' },
      ],
      [10, 11, 12, 13],
    ],
    [
      'an item named twice is listed twice',
      [
        { itemId: 11, selectedAt: '2025-03-07T10:00:00Z' },
        { itemIndex: 1, selectedAt: '2025-03-07T10:02:00Z' },
      ],
      [11, 11, 10, 12, 13],
    ],
  ])('orderBySelection: %s', (_, selections, expected) => {
    expect(orderBySelection<{ id: number }>(items, selections).map((item) => item.id)).toEqual(expected);
  });

  it('orderBySelection of something that is no list is empty', () => {
    expect(orderBySelection(undefined, [])).toEqual([]);
  });

  it('withEntityType copies each element with the entity set', () => {
    const list = [{ id: 1 }];
    const typed = withEntityType('Kit', list);
    expect(typed).toEqual([{ id: 1, entity: 'Kit' }]);
    expect(list[0]).toEqual({ id: 1 });
    expect(withEntityType('Item', undefined)).toEqual([]);
  });
});
