// Lookups of the registration forms and the equipment records, spread into the seed.
const named = (id, name) => ({ id, name });

export function registrationSeed() {
  return {
    arsenalTypes: [named(1, 'Geral'), named(2, 'Ortopedia')],
    sterilizationTypes: [named(1, 'Vapor'), named(2, 'Peróxido')],
    medicalSpecialties: [named(1, 'Cirurgia Geral'), named(2, 'Ortopedia')],
    itemNames: [named(1, 'Pinça Kelly'), named(2, 'Tesoura Mayo'), named(3, 'Afastador Farabeuf')],
    suppliers: [named(1, 'Fornecedor Sul'), named(2, 'Cirúrgica Norte')],
    doctorNames: [named(1, 'Dr. Pedro Alves'), named(2, 'Dra. Luísa Prado')],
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
