// Seeded lookups of the material records.

const named = (id, name) => ({ id, name });

export function lookupSeed() {
  return {
    arsenalTypes: [named(1, 'Geral'), named(2, 'Ortopédico')],
    sterilizationTypes: [named(1, 'Vapor'), named(2, 'Plasma')],
    medicalSpecialties: [named(1, 'Cirurgia Geral'), named(2, 'Ortopedia'), named(3, 'Cardiologia')],
    doctorNames: [named(1, 'Dr. Pedro Alves'), named(2, 'Dra. Luísa Prado'), named(3, 'Dr. Caio Menezes')],
  };
}
