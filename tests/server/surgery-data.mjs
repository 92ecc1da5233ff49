// Seeded surgeries in every status over several weeks around the seed day, unit surgeries and the
// lookups of the surgery screens. Times are built from the day the server starts, so the calendar
// of today always has something to show.
import { kitLocations, kitStatuses } from './home-data.mjs';

const named = (id, name) => ({ id, name });
const HOUR = 3_600_000;

export const surgeryDepartments = [named(5, 'Centro Cirúrgico Norte'), named(6, 'Centro Cirúrgico Sul')];

export const surgeryRooms = [
  {
    id: 12,
    name: 'Sala 01',
    code: 'SURGERY_ROOM',
    department: surgeryDepartments[0],
    profile: { isSurgeryRoom: true },
  },
  {
    id: 16,
    name: 'Sala 02',
    code: 'SURGERY_ROOM',
    department: surgeryDepartments[0],
    profile: { isSurgeryRoom: true },
  },
  {
    id: 17,
    name: 'Sala Sul',
    code: 'SURGERY_ROOM',
    department: surgeryDepartments[1],
    profile: { isSurgeryRoom: true },
  },
];

export const units = [
  { id: 40, name: 'Unidade Norte', profile: { isUnit: true } },
  { id: 41, name: 'Unidade Leste', profile: { isUnit: true } },
];

export const surgeryTypes = [
  { id: 1, name: 'Eletiva', color: '#2b6cb0' },
  { id: 2, name: 'Urgência', color: '#c53030' },
  { id: 3, name: 'Ambulatorial', color: '#2f855a' },
];

const flowItems = (kitId, list) =>
  list.map(([name, weight], index) => ({ id: kitId * 10 + index + 1, name, weight, photo: null }));

function flowKit(id, name, finalWeight, items) {
  return {
    id,
    name,
    barcode: `VD-CIR-${id}`,
    photo: 'photos/kit.png',
    initialWeight: finalWeight,
    finalWeight,
    hasWeightDivergence: false,
    weightDivergenceReason: null,
    medicalSpecialty: named(1, 'Cirurgia Geral'),
    status: kitStatuses.RESERVED,
    location: kitLocations.arsenal,
    kitItems: flowItems(id, items),
  };
}

/** Material of the flow surgery, and a kit of no surgery for the mismatch. */
export function surgeryFlowSeed() {
  return {
    surgeryKits: [
      flowKit(3001, 'Kit Laparoscopia', 1500, [
        ['Trocarte', 200],
        ['Pinça Grasper', 150],
        ['Tesoura Laparoscópica', 100],
      ]),
      flowKit(3002, 'Kit Gastro', 900, [
        ['Afastador Gosset', 120],
        ['Pinça Babcock', 80],
      ]),
      flowKit(3003, 'Kit Torácico', 700, [['Costótomo', 300]]),
    ],
    surgeryItems: [
      {
        id: 3101,
        name: 'Porta-agulha',
        barcode: 'VD-CIR-3101',
        photo: 'photos/kit.png',
        weight: 60,
        itemType: named(1, 'Pinça'),
        linkedItem: { items: [] },
        medicalSpecialty: named(1, 'Cirurgia Geral'),
        status: kitStatuses.RESERVED,
        location: kitLocations.arsenal,
      },
    ],
    surgeryContainers: [{ id: 31, barcode: 'CONTAINER-31', surgeryId: 11, kitIds: [3001], itemIds: [3101] }],
  };
}

function startOfToday(now) {
  const day = new Date(now);
  day.setHours(0, 0, 0, 0);
  return day.getTime();
}

export function surgerySeed(now = Date.now()) {
  const today = startOfToday(now);
  const iso = (ms) => new Date(ms).toISOString();
  const room = (id) => surgeryRooms.find((entry) => entry.id === id);
  let nextId = 1;
  const surgery = (name, dayOffset, startHour, hours, fields = {}) => {
    const start = today + dayOffset * 24 * HOUR + startHour * HOUR;
    return {
      id: nextId++,
      name,
      startDate: iso(start),
      endDate: iso(start + hours * HOUR),
      notifyAt: iso(start - HOUR),
      mainDoctor: 'Dr. Pedro Alves',
      medicalTeam: ['Ana Paula Lima', 'Caio Menezes'],
      isReadyForCenter: false,
      isReadyForRoom: false,
      isPurgedCME: false,
      isCancelled: false,
      cancellationReason: null,
      startedAt: null,
      endedAt: null,
      surgeryType: surgeryTypes[0],
      description: 'Procedimento programado',
      observation: null,
      patientName: null,
      patientMotherName: null,
      patientBirthDate: null,
      medicalSpecialty: named(1, 'Cirurgia Geral'),
      location: room(12),
      kitIds: [],
      itemIds: [],
      ...fields,
    };
  };
  const surgeries = [
    // The dashboard's two surgeries keep their ids and names.
    surgery('Apendicectomia', -1, 9.5, 2.5, {
      startedAt: iso(today - 24 * HOUR + 10 * HOUR),
      endedAt: iso(today - 24 * HOUR + 11.75 * HOUR),
      isReadyForCenter: true,
      isReadyForRoom: true,
      kitIds: [8, 9],
    }),
    surgery('Artroscopia de joelho', 0, 7, 2, {
      startedAt: iso(today + 7.2 * HOUR),
      medicalSpecialty: named(2, 'Ortopedia'),
      surgeryType: surgeryTypes[1],
      location: room(16),
      isReadyForCenter: true,
      isReadyForRoom: true,
      kitIds: [14],
    }),
    surgery('Colecistectomia', 0, 14, 2, { kitIds: [6], itemIds: [] }),
    surgery('Herniorrafia', 0, 22.5, 1.5, { surgeryType: surgeryTypes[2], kitIds: [15] }),
    surgery('Cesárea', 1, 0.5, 1, { location: room(17), kitIds: [] }),
    surgery('Revascularização', 2, 8, 5, {
      isCancelled: true,
      cancellationReason: 'Paciente transferido para outro hospital',
      medicalSpecialty: named(3, 'Cardiologia'),
    }),
    surgery('Rinoplastia', -8, 10, 2, {
      startedAt: iso(today - 8 * 24 * HOUR + 10.5 * HOUR),
      endedAt: iso(today - 8 * 24 * HOUR + 13 * HOUR),
      isPurgedCME: true,
    }),
    surgery('Prótese de quadril', 9, 13, 3, { medicalSpecialty: named(2, 'Ortopedia'), location: room(17) }),
    surgery('Tireoidectomia', 16, 9, 2),
    surgery('Mastectomia', -15, 15, 3, {
      startedAt: iso(today - 15 * 24 * HOUR + 15 * HOUR),
      endedAt: iso(today - 15 * 24 * HOUR + 18 * HOUR),
    }),
  ];
  // The material flow's surgery: released by the arsenal, today, with two kits (one in a container)
  // and one item; it goes on through the surgical center, the room and the purge. It ends today too,
  // before midnight: one that ran into tomorrow would draw a card a line taller late in the evening.
  const flowStart = Math.max(today, now - HOUR / 2);
  surgeries.push({
    ...surgery('Gastrectomia', 0, 0, 1, { isReadyForCenter: true, kitIds: [3001, 3002], itemIds: [3101] }),
    startDate: iso(flowStart),
    endDate: iso(Math.min(flowStart + HOUR, today + 24 * HOUR - 60_000)),
    notifyAt: iso(flowStart - HOUR),
    readyForCenterAt: iso(now - HOUR),
  });
  const unitSurgeries = [
    {
      id: 1,
      observation: 'Reposição semanal',
      shippingDate: iso(today + 2 * 24 * HOUR),
      createdAt: iso(today + 9 * HOUR),
      locationId: 40,
      kitIds: [5],
      itemIds: [101],
    },
    {
      id: 2,
      observation: null,
      shippingDate: iso(today + 3 * 24 * HOUR),
      createdAt: iso(today + 24 * HOUR + 15 * HOUR),
      locationId: 41,
      kitIds: [],
      itemIds: [],
    },
  ];
  const flow = surgeryFlowSeed();
  return {
    ...flow,
    surgeryRecords: surgeries,
    unitSurgeries,
    surgeryDepartments,
    surgeryRooms,
    units,
    surgeryTypes,
    kitItemStatuses: Object.values(kitStatuses).map(({ id, name }) => ({ id, name })),
    surgeryHistory: [],
    surgeryCenter: kitLocations.center,
  };
}
