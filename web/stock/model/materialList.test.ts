import { describe, expect, it } from 'vitest';
import { readCountLabel } from '@web/controls';
import { singleOutputDestination, singleOutputTexts, stockInputDestination, stockInputTexts } from './materialList';

const kit = (id: number) => ({ id, entity: 'Kit', barcode: `K${id}` });
const item = (id: number) => ({ id, entity: 'Item', barcode: `I${id}` });
const kitItem = (id: number) => ({ id, entity: 'KitItem', barcode: `KI${id}` });

describe('read lists', () => {
  it.each([
    ['nothing', [], 'Nenhum lido', '/home/stock-select-view', '/stock-list/items'],
    ['one kit', [kit(1)], '1 Kit lido', '/stock-list/kits', '/stock-list/kits'],
    ['two items', [item(1), item(2)], '2 Itens lidos', '/stock-list/items', '/stock-list/items'],
    [
      'a kit and two items',
      [kit(1), item(1), item(2)],
      '1 Kit lido e 2 Itens lidos',
      '/home/stock-select-view',
      '/home',
    ],
    // A kit item counts as an item, but sets neither kind of its own.
    ['kit items only', [kitItem(1)], '1 Item lido', '/home/stock-select-view', '/stock-list/items'],
  ])('%s', (_name, list, label, inputDestination, outputDestination) => {
    expect(readCountLabel(list, 'plural:kitReadWithCount', 'plural:itemReadWithCount')).toBe(label);
    expect(stockInputDestination(list)).toBe(inputDestination);
    expect(singleOutputDestination(list)).toBe(outputDestination);
  });

  it('words the headings by the kinds read', () => {
    expect(stockInputTexts([kit(1), item(1)]).lastAdded).toBe('Últimos Kits e Itens Adicionados');
    expect(stockInputTexts([kit(1)]).lastAdded).toBe('Último Kit Adicionado');
    expect(stockInputTexts([item(1), item(2)]).success.title).toBe('Itens adicionados');
    expect(singleOutputTexts([kit(1), kit(2)]).success.title).toBe('Kits separados');
    expect(singleOutputTexts([kit(1), item(2)]).success.title).toBe('Kits e Itens Separados');
  });
});
