// A kit on the server for the edit screens: a package and two items, of known weights.
const named = (id: number, name: string) => ({ id, name });

export function editedKit() {
  const entry = (n: number, name: string, weight: number, isPackage = false) => ({
    id: 700100 + n,
    barcode: n === 2 ? null : `VD-7001-${n}`,
    name,
    shortName: name.slice(0, 6),
    photo: null,
    weight,
    isPackage,
    itemType: isPackage ? null : named(1, 'Pinça'),
    packageType: isPackage ? named(1, 'Caixa') : null,
    kitId: 7001,
  });
  return {
    id: 7001,
    name: 'Kit Edição',
    description: 'Conferir antes do uso',
    supplier: 'Fornecedor Sul',
    doctor: 'Dr. Pedro Alves',
    photo: 'photos/kit.png',
    barcode: 'VD-7001',
    initialWeight: 1500,
    finalWeight: 1500,
    hasWeightDivergence: false,
    weightDivergenceReason: null,
    arsenalType: named(1, 'Geral'),
    sterilizationType: named(1, 'Vapor'),
    medicalSpecialty: named(2, 'Ortopedia'),
    status: { id: 2, name: 'Disponível', code: 'AVAILABLE', variant: 'SUCCESS' },
    location: null,
    kitItems: [entry(1, 'Caixa Inox', 500, true), entry(2, 'Pinça Kelly', 50), entry(3, 'Tesoura Mayo', 40)],
  };
}
