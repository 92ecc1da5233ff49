// The item name and supplier lookups and the equipment records, spread into the seed (the material lookups
// the surgery shares are in lookup-data.mjs).
const named = (id, name) => ({ id, name });

export function registrationSeed() {
  return {
    itemNames: [named(1, 'Pinça Kelly'), named(2, 'Tesoura Mayo'), named(3, 'Afastador Farabeuf')],
    suppliers: [named(1, 'Fornecedor Sul'), named(2, 'Cirúrgica Norte')],
    equipments: [
      {
        id: 1,
        name: 'Autoclave 1',
        license: 'LIC-001',
        photo: null,
        lastBatch: 41,
        createdAt: '2026-01-10T08:00:00.000Z',
        sterilizationType: named(1, 'Vapor'),
        equipmentBatches: [],
      },
    ],
    // Every created or updated record's input, in order, for the tests to read.
    registrations: [],
  };
}
