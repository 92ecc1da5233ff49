import { describe, expect, it } from 'vitest';
import { KitDocument } from '@web/controls';
import { setUpPageServer } from '@web/testing';
import { CreateKitDocument } from './createKit';
import { CreateItemDocument } from './createItem';
import { ItemDocument } from './item';
import type { ItemInput, KitInput } from './records';

// The kit the registration creates is read back through the shared Kit query the surgery also sends.
const server = setUpPageServer();

async function send(query: string, variables: object) {
  const response = await server().fetch!(`${server().url}/graphql`, {
    method: 'POST',
    headers: { 'Content-Type': 'application/json' },
    body: JSON.stringify({ query, variables }),
  });
  return (await response.json()) as { data?: Record<string, { id: number } | null>; errors?: unknown[] };
}

const kit: KitInput = {
  barcode: 'VD-700',
  name: 'Kit Lido',
  supplier: 'Fornecedor Sul',
  doctor: 'Dr. Pedro Alves',
  initialWeight: 900,
  finalWeight: 900.4,
  sterilizationTypeId: 1,
  medicalSpecialtyId: 2,
  arsenalTypeId: 1,
  kitItems: [{ barcode: 'VD-701', name: 'Caixa', weight: 400, isPackage: true, packageTypeId: 1 }],
};

const item: ItemInput = {
  barcode: 'PINCA-700',
  name: 'Pinça Kelly',
  supplier: 'Fornecedor Sul',
  doctor: 'Dr. Pedro Alves',
  weight: 40,
  arsenalTypeId: 1,
  sterilizationTypeId: 1,
  itemTypeId: 1,
};

describe('a created record read back', () => {
  it.each([
    ['by id', (id: number) => ({ id })],
    ['by its QR code', () => ({ barcode: 'VD-700' })],
  ])('a kit, %s, with the seeded lookups and its items', async (_, variables) => {
    const created = await send(CreateKitDocument, { input: kit });
    expect(created.errors).toBeUndefined();
    const read = await send(KitDocument, variables(created.data!.createKit!.id));
    expect(read.errors).toBeUndefined();
    expect(read.data?.kit).toMatchObject({
      name: 'Kit Lido',
      barcode: 'VD-700',
      arsenalType: { id: 1, name: 'Geral' },
      medicalSpecialty: { id: 2, name: 'Ortopedia' },
      sterilizationType: { id: 1, name: 'Vapor' },
      kitItems: [{ barcode: 'VD-701', isPackage: true, packageType: { id: 1 } }],
    });
  });

  it('an item, by its QR code', async () => {
    const created = await send(CreateItemDocument, { input: item });
    expect(created.errors).toBeUndefined();
    const read = await send(ItemDocument, { barcode: 'PINCA-700' });
    expect(read.data?.item).toMatchObject({ id: created.data!.createItem!.id, name: 'Pinça Kelly' });
  });
});
