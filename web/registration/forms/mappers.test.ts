import { describe, expect, it, vi } from 'vitest';
import {
  EQUIPMENT_DEFAULT_PICTURE,
  equipmentCreationInput,
  equipmentUpdateInput,
  ItemFormMapper,
  itemUpdateInput,
  KitFormMapper,
  KitItemFormMapper,
  kitUpdateInput,
} from './mappers';
import type { ItemFormValues, KitFormValues, KitItemFormValues } from './schemas';

const option = (value: number, label: string) => ({ value, label });
const PNG = 'data:image/png;base64,iVBORw0KGgo=';

const item = (name: string, barcode: string | null, types: [number, number, number]): ItemFormValues => ({
  barcode,
  name,
  description: '',
  supplier: 'Fornecedor Sul',
  doctor: 'Dr. Pedro Alves',
  weight: 40.5,
  photo: PNG,
  arsenalType: option(types[0], 'A'),
  sterilizationType: option(types[1], 'S'),
  itemType: option(types[2], 'I'),
});

describe('ItemFormMapper.toApiFormat', () => {
  it.each([
    ['an item without QR code', item('Pinça', null, [1, 1, 1]), { barcode: null }],
    [
      'an item with a code',
      item('Pinça', 'X-1', [1, 2, 3]),
      { barcode: 'X-1', arsenalTypeId: 1, sterilizationTypeId: 2, itemTypeId: 3 },
    ],
  ])('%s', (_, values, expected) => {
    const input = ItemFormMapper.toApiFormat(values);
    expect(input).toMatchObject(expected);
    expect(input).not.toHaveProperty('arsenalType');
    expect(input).not.toHaveProperty('id');
    expect(input).not.toHaveProperty('linkedItems');
  });

  it('sends the earlier items as linked items, each with its own types and without nested lists', () => {
    const first = item('Primeiro', 'L-1', [1, 1, 1]);
    const second = { ...item('Segundo', null, [2, 2, 3]), linkedItems: [first] };
    const current = { ...item('Terceiro', 'L-3', [1, 2, 2]), linkedItems: [first, second] };
    const input = ItemFormMapper.toApiFormat(current);
    expect(input.name).toBe('Terceiro');
    expect(input.linkedItems).toEqual([
      expect.objectContaining({
        name: 'Primeiro',
        barcode: 'L-1',
        arsenalTypeId: 1,
        sterilizationTypeId: 1,
        itemTypeId: 1,
      }),
      expect.objectContaining({
        name: 'Segundo',
        barcode: null,
        arsenalTypeId: 2,
        sterilizationTypeId: 2,
        itemTypeId: 3,
      }),
    ]);
    for (const linked of input.linkedItems ?? []) expect(linked).not.toHaveProperty('linkedItems');
  });

  it('an update sends the photo again and never a weight or linked items', () => {
    const input = itemUpdateInput({ ...item('Pinça', 'X-1', [1, 1, 1]), linkedItems: [item('B', null, [1, 1, 1])] }, 7);
    expect(input).toMatchObject({ id: 7, photo: PNG });
    expect(input).not.toHaveProperty('weight');
    expect(input).not.toHaveProperty('linkedItems');
  });
});

describe('KitItemFormMapper.toApiFormat: only the type that matches isPackage', () => {
  const both = { itemType: option(3, 'Pinça'), packageType: option(1, 'Caixa') };
  it.each<[string, KitItemFormValues, Record<string, unknown>, string]>([
    [
      'a package',
      { name: 'Caixa', weight: 500, isPackage: true, ...both },
      { packageTypeId: 1, isPackage: true },
      'itemTypeId',
    ],
    [
      'an item',
      { name: 'Pinça', weight: 50, isPackage: false, ...both },
      { itemTypeId: 3, isPackage: false },
      'packageTypeId',
    ],
    [
      'an entry without the flag',
      { name: 'Pinça', weight: 50, itemType: option(2, 'T') },
      { itemTypeId: 2, isPackage: false },
      'packageTypeId',
    ],
  ])('%s', (_, entry, expected, absent) => {
    const input = KitItemFormMapper.toApiFormat({ ...entry, isFinished: true });
    expect(input).toMatchObject(expected);
    expect(input).not.toHaveProperty(absent);
    expect(input).not.toHaveProperty('isFinished');
    expect(input).not.toHaveProperty('itemType');
  });
});

const kit = (extra: Partial<KitFormValues> = {}): KitFormValues => ({
  barcode: 'VD-1',
  name: 'Kit',
  supplier: 'S',
  doctor: 'D',
  photo: PNG,
  initialWeight: 1500,
  finalWeight: 1500.2,
  sterilizationType: option(1, 'Vapor'),
  medicalSpecialty: option(2, 'Ortopedia'),
  arsenalType: option(1, 'Geral'),
  kitItems: [
    { name: 'Caixa', weight: 500, isPackage: true, packageType: option(1, 'Caixa'), isFinished: true },
    { name: 'Pinça', weight: 50, isPackage: false, itemType: option(1, 'Pinça'), isFinished: true },
    { name: 'Meio feito', isPackage: false },
  ],
  ...extra,
});

describe('KitFormMapper.toApiFormat and the kit update', () => {
  it('sends both weights, the type ids and only the finished entries', () => {
    const input = KitFormMapper.toApiFormat(kit());
    expect(input).toMatchObject({
      initialWeight: 1500,
      finalWeight: 1500.2,
      sterilizationTypeId: 1,
      medicalSpecialtyId: 2,
      arsenalTypeId: 1,
      description: '',
    });
    expect(input.kitItems.map((entry) => entry.name)).toEqual(['Caixa', 'Pinça']);
    expect(input).not.toHaveProperty('id');
  });

  it('an update carries the id and never the reweighing flag', () => {
    const input = kitUpdateInput({ ...kit(), needToWeight: false }, kit(), 5);
    expect(input.id).toBe(5);
    expect(input).not.toHaveProperty('needToWeight');
  });
});

describe("an update's photo: left out of kit and equipment updates when unchanged, sent again with item updates", () => {
  const NEW = 'data:image/png;base64,AAAA';
  const equipment = { name: 'Autoclave', license: 'L-1', lastBatch: 3, sterilizationType: option(1, 'Vapor') };
  const update = {
    kit: (photo: string) => kitUpdateInput({ ...kit(), photo }, kit(), 5),
    equipment: (photo: string) => equipmentUpdateInput({ ...equipment, photo }, { ...equipment, photo: PNG }, 3),
    item: (photo: string) => itemUpdateInput({ ...item('Pinça', 'X-1', [1, 1, 1]), photo }, 7),
  };
  it.each<[keyof typeof update, string, string | undefined]>([
    ['kit', PNG, undefined],
    ['kit', NEW, NEW],
    ['equipment', PNG, undefined],
    ['equipment', NEW, NEW],
    ['item', PNG, PNG],
    ['item', NEW, NEW],
  ])('%s with the photo %s sends %s', (kind, photo, sent) => {
    const input = update[kind](photo) as { photo?: string };
    if (sent === undefined) expect(input).not.toHaveProperty('photo');
    else expect(input.photo).toBe(sent);
  });
});

describe('KitFormMapper.toFormFormat', () => {
  it('gives entries without ids, finished, with the types as options, and a kit that need not be weighed', async () => {
    const values = await KitFormMapper.toFormFormat({
      id: 9,
      name: 'Kit',
      barcode: 'VD-9',
      photo: null,
      initialWeight: 1000,
      finalWeight: 1000,
      arsenalType: { id: 1, name: 'Geral' },
      kitItems: [
        { id: 91, name: 'Pinça', weight: 50, isPackage: false, itemType: { id: 1, name: 'Pinça' }, photo: null },
      ],
    });
    expect(values).toMatchObject({ id: 9, needToWeight: false, arsenalType: option(1, 'Geral') });
    expect(values).not.toHaveProperty('photo');
    expect(values.kitItems).toEqual([
      { name: 'Pinça', weight: 50, isPackage: false, itemType: option(1, 'Pinça'), isFinished: true },
    ]);
  });

  it('fetches a stored picture as a data URL', async () => {
    const fetch = vi.fn(
      async () => new Response(new Uint8Array([1, 2, 3]), { headers: { 'Content-Type': 'image/png' } }),
    );
    vi.stubGlobal('fetch', fetch);
    const values = await KitFormMapper.toFormFormat({ id: 1, photo: 'photos\\kit.png', kitItems: [] });
    expect(values.photo).toBe('data:image/png;base64,AQID');
    expect(String((fetch.mock.calls[0] as unknown[])[0])).toMatch(/\/uploads\/photos\/kit\.png$/);
    expect(values.kitItems).toEqual([]);
  });
});

describe('a stored picture that cannot be fetched', () => {
  it.each([
    ['a kit', () => KitFormMapper.toFormFormat({ id: 1, name: 'Kit', photo: 'photos/gone.png', kitItems: [] })],
    ['an item', () => ItemFormMapper.toFormFormat({ id: 2, name: 'Pinça', photo: 'photos/gone.png' })],
  ])('leaves %s openable, without the picture', async (_, open) => {
    vi.stubGlobal(
      'fetch',
      vi.fn(async () => new Response('', { status: 404 })),
    );
    vi.spyOn(console, 'error').mockImplementation(() => undefined);
    const values = await open();
    expect(values).toMatchObject({ name: expect.any(String) });
    expect(values).not.toHaveProperty('photo');
  });
});

describe('equipment inputs', () => {
  const values = {
    name: 'Autoclave',
    license: 'L-1',
    lastBatch: '12' as unknown as number,
    sterilizationType: option(2, 'Vapor'),
  };

  it('a registration without a photo carries the default picture as a data URL', async () => {
    const fetch = vi.fn(async () => new Response(new Uint8Array([9]), { headers: { 'Content-Type': 'image/png' } }));
    vi.stubGlobal('fetch', fetch);
    const input = await equipmentCreationInput(values);
    expect(input).toEqual({
      name: 'Autoclave',
      license: 'L-1',
      lastBatch: 12,
      sterilizationTypeId: 2,
      photo: 'data:image/png;base64,CQ==',
    });
    expect(String((fetch.mock.calls[0] as unknown[])[0])).toBe(EQUIPMENT_DEFAULT_PICTURE);
  });

  it.each([
    ['an unchanged photo is left out', PNG, undefined],
    ['a new photo is sent', 'data:image/png;base64,BBBB', 'data:image/png;base64,BBBB'],
  ])('update: %s, and the loaded batches and date stay behind', (_, photo, sent) => {
    const loaded = { ...values, photo: PNG, createdAt: '2026-01-01', equipmentBatches: [{}] };
    const input = equipmentUpdateInput({ ...loaded, photo }, loaded, 3);
    expect(input).toEqual({
      id: 3,
      name: 'Autoclave',
      license: 'L-1',
      lastBatch: 12,
      sterilizationTypeId: 2,
      ...(sent ? { photo: sent } : {}),
    });
  });
});
