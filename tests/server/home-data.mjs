// Seeded kits, items, histories and the dashboard's surgeries: kits in every status and in
// locations of every kind of profile, so each home counter has something to count.

const named = (id, name) => ({ id, name });

export const kitStatuses = {
  INITIAL: { id: 1, name: 'Em limpeza', code: 'INITIAL', variant: 'WARNING' },
  AVAILABLE: { id: 2, name: 'Disponível', code: 'AVAILABLE', variant: 'SUCCESS' },
  IN_USE: { id: 3, name: 'Em uso', code: 'IN_USE', variant: 'WARNING' },
  IN_TRANSPORTATION: { id: 4, name: 'Em transporte', code: 'IN_TRANSPORTATION', variant: 'WARNING' },
  STERILIZATION: { id: 5, name: 'Em esterilização', code: 'STERILIZATION', variant: 'WARNING' },
  PURGE: { id: 6, name: 'Expurgo', code: 'PURGE', variant: 'DANGER' },
  STOCK_RETURN: { id: 7, name: 'Retorno ao arsenal', code: 'STOCK_RETURN', variant: 'WARNING' },
  ARSENAL_2: { id: 8, name: 'Arsenal 2', code: 'ARSENAL_2', variant: 'SUCCESS' },
  RESERVED: { id: 9, name: 'Reservado', code: 'RESERVED', variant: 'WARNING' },
  INSPECTION: { id: 10, name: 'Em inspeção', code: 'INSPECTION', variant: 'WARNING' },
};

const place = (id, name, code, isCleanArea, isSurgeryRoom) => ({
  id,
  name,
  code,
  profile: { name, isCleanArea, isSurgeryRoom },
});

export const kitLocations = {
  center: place(11, 'Centro Cirúrgico', 'SURGERY_CENTER', true, false),
  room: place(12, 'Sala 01', 'SURGERY_ROOM', false, true),
  cleaning: place(13, 'CME Limpeza', 'CLEANING', false, false),
  arsenal: place(14, 'Arsenal', 'STOCK', false, false),
  hybrid: place(15, 'Sala Híbrida', 'SURGERY_ROOM', true, true),
};

export const itemTypes = [named(1, 'Pinça'), named(2, 'Tesoura'), named(3, 'Afastador')];
export const packageTypes = [named(1, 'Caixa'), named(2, 'Envelope')];

function kitItemsOf(kitId, count) {
  return Array.from({ length: count }, (_, index) => {
    const n = index + 1;
    return {
      id: kitId * 1000 + n,
      barcode: n % 2 === 1 ? `QR-${kitId}-${n}` : null,
      name: `Item ${String(n).padStart(2, '0')}`,
      shortName: `I${n}`,
      photo: null,
      weight: 10 + n,
      isPackage: n % 5 === 0,
      itemType: itemTypes[index % itemTypes.length],
      packageType: packageTypes[index % packageTypes.length],
      updatedAt: `2026-11-${String(n).padStart(2, '0')}T10:00:00`,
      kitId,
    };
  });
}

function kit(id, name, statusCode, location, extra = {}) {
  return {
    id,
    name,
    description: null,
    supplier: 'Fornecedor Sul',
    doctor: 'Dr. Pedro Alves',
    photo: 'photos/kit.png',
    barcode: `KIT-${id}`,
    initialWeight: 1200,
    finalWeight: 1200,
    hasWeightDivergence: false,
    weightDivergenceReason: null,
    arsenalType: named(1, 'Geral'),
    sterilizationType: named(1, 'Vapor'),
    medicalSpecialty: named(1, 'Cirurgia Geral'),
    status: kitStatuses[statusCode] ?? null,
    location,
    kitItems: kitItemsOf(id, extra.itemCount ?? 3),
    ...extra,
  };
}

const historyTypes = [
  { id: 1, code: 'REGISTER', name: 'Cadastro', color: 'green', description: '{entity} cadastrado' },
  { id: 2, code: 'INSPECTION', name: 'Inspeção', color: 'blue', description: '{entity} inspecionado' },
  {
    id: 3,
    code: 'STATUS_CHANGE',
    name: 'Troca de status',
    color: 'purple',
    description: 'Status alterado para {status}',
  },
  {
    id: 4,
    code: 'LOCATION_CHANGE',
    name: 'Troca de local',
    color: 'orange',
    description: '{entity} {name} foi para {location}',
  },
];

const historyUsers = [
  { id: 1, name: 'Operador de Teste', photo: null },
  { id: 2, name: 'Ana Paula Lima', photo: null },
];

function historiesOf(entityType, entityId, count, firstId) {
  return Array.from({ length: count }, (_, index) => {
    const type = historyTypes[index % historyTypes.length];
    const day = String(1 + Math.floor(index / 2)).padStart(2, '0');
    const hour = String(8 + (index % 2) * 6).padStart(2, '0');
    const newData =
      type.code === 'STATUS_CHANGE'
        ? { status: 'SUCCESS' }
        : type.code === 'LOCATION_CHANGE'
          ? { location: { id: 14, name: 'Arsenal' } }
          : {
              data: { name: 'Kit Alfa', startDate: '2024-03-05T14:30:00', linkedItems: [{ name: 'A' }, { name: 'B' }] },
            };
    return {
      id: firstId + index,
      isSuccess: index !== 1,
      oldData: type.code === 'LOCATION_CHANGE' ? { location: { id: 13, name: 'CME Limpeza' } } : null,
      newData,
      entityType,
      entityId,
      createdAt: `2026-12-${day}T${hour}:00:00`,
      historyType: type,
      createdByUser: historyUsers[index % 3 === 2 ? 1 : 0],
      historyTypeId: type.id,
      createdBy: historyUsers[index % 3 === 2 ? 1 : 0].id,
    };
  });
}

export function homeSeed() {
  const { center, room, cleaning, arsenal, hybrid } = kitLocations;
  const kits = [
    kit(1, 'Kit Alfa', 'INITIAL', cleaning, { itemCount: 30, description: 'Conferir pinças antes do uso' }),
    kit(2, 'kit azul', 'INITIAL', cleaning, { itemCount: 0 }),
    kit(3, 'Caixa Ortopédica', 'STERILIZATION', cleaning, { hasWeightDivergence: true }),
    kit(4, 'Kit Cardio', 'AVAILABLE', arsenal, { itemCount: 5 }),
    kit(5, 'Kit Neuro', 'AVAILABLE', arsenal),
    kit(6, 'Kit Parto', 'RESERVED', center),
    kit(7, 'Kit Vascular', 'IN_TRANSPORTATION', center),
    kit(8, 'Kit Tórax', 'IN_USE', room),
    kit(9, 'Kit Urologia', 'PURGE', room),
    kit(10, 'Kit Plástica', 'STOCK_RETURN', arsenal),
    kit(11, 'Kit Oftalmo', 'ARSENAL_2', arsenal),
    kit(12, 'Kit Otorrino', 'INSPECTION', hybrid),
    kit(13, 'Kit Avulso', 'AVAILABLE', null),
    kit(14, 'Kit Bariátrico', 'IN_USE', center),
    kit(15, 'Kit Cesárea', 'RESERVED', arsenal),
  ];
  const items = [
    {
      id: 101,
      name: 'Pinça Kelly',
      description: null,
      supplier: 'Fornecedor Sul',
      doctor: 'Dr. Pedro Alves',
      photo: null,
      barcode: 'ITEM-101',
      arsenalType: named(1, 'Geral'),
      sterilizationType: named(1, 'Vapor'),
      itemType: itemTypes[0],
      linkedItem: { items: [] },
      weight: 40,
      tasyKitId: null,
      tasySupplierId: null,
      location: arsenal,
      status: kitStatuses.AVAILABLE,
    },
  ];
  const histories = [
    ...historiesOf('Kit', 1, 23, 1),
    ...historiesOf('Kit', 4, 2, 100),
    ...historiesOf('Item', 101, 2, 200),
  ];
  const surgeries = [
    {
      id: 1,
      name: 'Apendicectomia',
      startDate: '2026-12-14T09:30:00',
      endDate: '2026-12-14T12:00:00',
      startedAt: '2026-12-14T10:00:00',
      endedAt: '2026-12-14T11:45:50',
      mainDoctor: 'Dr. Pedro Alves',
      medicalTeam: 'Equipe A',
      observation: 'Paciente alérgico a látex',
      description: 'Cirurgia eletiva',
      location: named(12, 'Sala 01'),
      medicalSpecialty: named(1, 'Cirurgia Geral'),
      surgeryType: { id: 1, name: 'Eletiva', color: '#2b6cb0' },
      kitIds: [8, 9],
    },
    {
      id: 2,
      name: 'Artroscopia de joelho',
      startDate: '2026-12-14T13:00:00',
      endDate: '2026-12-14T15:00:00',
      startedAt: '2026-12-14T13:10:00',
      endedAt: null,
      mainDoctor: 'Dra. Luísa Prado',
      medicalTeam: 'Equipe B',
      observation: null,
      description: null,
      location: null,
      medicalSpecialty: named(2, 'Ortopedia'),
      surgeryType: null,
      kitIds: [14],
    },
  ];
  return {
    kits,
    items,
    itemTypes,
    packageTypes,
    historyTypes,
    historyUsers,
    histories,
    surgeries,
    inspectionPanorama: [
      { year: 2026, month: 9, success: 12, failure: 2 },
      { year: 2026, month: 10, success: 15, failure: 4 },
      { year: 2026, month: 11, success: 9, failure: 1 },
      { year: 2026, month: 12, success: 6, failure: 3 },
    ],
    averageSurgeryTimeMinutes: 105,
  };
}
