// Materials for the inspection screens, with codes of the prefix "VD": kits whose weights give
// the missing-item cases, a kit that ended its last conference with a divergence, a kit of 31
// items, a kit without a registered weight, kits with packages and uncoded items, single items with
// and without linked items, a kit item of no kit.

const named = (id, name) => ({ id, name });
const itemType = named(1, 'Pinça');
const packageType = named(1, 'Caixa');

function kitItem(kitId, n, name, weight, { coded = true, isPackage = false } = {}) {
  return {
    id: kitId * 100 + n,
    barcode: coded ? `VD-${kitId}-${n}` : null,
    name,
    shortName: name.slice(0, 8),
    photo: null,
    weight,
    isPackage,
    itemType,
    packageType,
    kitId,
  };
}

function inspectionKit(id, name, finalWeight, items, extra = {}) {
  return {
    id,
    name,
    description: 'Conferir antes da esterilização',
    supplier: 'Fornecedor Norte',
    doctor: 'Dra. Helena Costa',
    photo: null,
    barcode: `VD-${id}`,
    initialWeight: finalWeight,
    finalWeight,
    hasWeightDivergence: false,
    weightDivergenceReason: null,
    arsenalType: named(1, 'Geral'),
    sterilizationType: named(1, 'Vapor'),
    medicalSpecialty: named(2, 'Ortopedia'),
    status: { id: 10, name: 'Em inspeção', code: 'INSPECTION', variant: 'WARNING' },
    location: null,
    kitItems: items.map(([name, weight, options], index) => kitItem(id, index + 1, name, weight, options)),
    ...extra,
  };
}

function singleItem(id, name, weight, linked = []) {
  return {
    id,
    name,
    description: null,
    supplier: 'Fornecedor Norte',
    doctor: null,
    photo: null,
    barcode: `VD-${id}`,
    arsenalType: named(1, 'Geral'),
    sterilizationType: named(1, 'Vapor'),
    itemType,
    linkedItem: { items: linked },
    weight,
    tasyKitId: null,
    tasySupplierId: null,
    location: null,
    status: null,
  };
}

export function inspectionSeed() {
  const linked = [singleItem(2003, 'Tampa da Bandeja', 15), singleItem(2004, 'Grade da Bandeja', 25)];
  return {
    inspectionKits: [
      inspectionKit(1001, 'Kit Conferência', 1000, [
        ['Pinça Kelly', 120],
        ['Tesoura Mayo', 119.6],
        ['Afastador Farabeuf', 119.4],
        ['Cuba Rim', 60],
      ]),
      inspectionKit(1002, 'Kit Divergente', 800, [['Pinça Allis', 40]], {
        hasWeightDivergence: true,
        weightDivergenceReason: 'FALTANDO UMA PINÇA NA CAIXA',
      }),
      inspectionKit(
        1003,
        'Kit Grande',
        3100,
        Array.from({ length: 31 }, (_, index) => [`Peça ${String(index + 1).padStart(2, '0')}`, 100]),
      ),
      inspectionKit(1004, 'Kit Sem Peso', null, [['Pinça Crile', 30]]),
      // Checklists and batches: a package (ticked at once), items with and without a code.
      inspectionKit(1005, 'Kit Básico', 500, [
        ['Caixa Metálica', 200, { coded: false, isPackage: true }],
        ['Pinça Kelly Curva', 100],
        ['Tesoura Metzenbaum', 100],
        ['Gaze Dobrada', 100, { coded: false }],
      ]),
      inspectionKit(1006, 'Kit Curativo', 300, [
        ['Cuba Redonda', 150],
        ['Campo Fenestrado', 150, { coded: false }],
      ]),
    ],
    // A kit item that belongs to no kit.
    looseKitItems: [{ ...kitItem(9, 1, 'Pinça Solta', 20), barcode: 'VD-SOLTA-1' }],
    inspectionItems: [
      singleItem(2001, 'Cuba Avulsa', 50),
      singleItem(2002, 'Bandeja Vinculada', 60, linked),
      ...linked,
    ],
    inspections: [],
    printedTags: [],
    // Ids whose inspection the server refuses (INSPECTION_REFUSED); the refused sends land in `refusedInspections`.
    refuseInspectionOf: [],
    refusedInspections: [],
  };
}
