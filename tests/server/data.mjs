import { homeSeed } from './home-data.mjs';
import { inspectionSeed } from './inspection-data.mjs';
import { registrationSeed } from './registration-data.mjs';
import { lookupSeed } from './lookup-data.mjs';
import { surgerySeed } from './surgery-data.mjs';
import { equipmentSeed } from './equipment-data.mjs';

// Seeded in-memory records. Tests change `server.data` directly; the demonstration adds sample records.

export const defaultConfigs = {
  inactivityMinutes: 10,
  notificationSecondsInterval: 15,
  quarnType: 'FULL',
  scheduleMinIntervalMinutes: 30,
};

const profile = (alwaysConnected, modules) => ({ alwaysConnected, modules });

// The demonstration's profiles open every module, so each workflow can be tried. The reduced
// arsenal lists are left out: a profile has either them or the full ones, never both.
export const everyModule = [
  ['Início', '/home'],
  ['Cadastro', '/register'],
  ['Arsenal', '/stock-list'],
  ['Entrada', '/stock-input'],
  ['Saída', '/stock-output'],
  ['Inspeção completa', '/inspection-full'],
  ['Inspeção leve', '/inspection-light'],
  ['Inspeção em lote', '/inspection-batch'],
  ['Inspeção por QR Code', '/inspection-qrcode'],
  ['Etiqueta manual', '/manual-label'],
  ['Agenda', '/surgery'],
  ['Centro cirúrgico', '/surgery-center'],
  ['Sala cirúrgica', '/surgery-room'],
  ['Consulta', '/stock-view'],
  ['Equipamentos', '/equipment'],
  ['Expurgo', '/purge-cme'],
  ['Conformidade', '/compliance'],
].map(([name, path]) => ({ name, path }));

// One demonstration location for each home screen the seeded locations leave out.
const demoLocations = [
  [4, 'CLEANING', 'Limpeza'],
  [5, 'SURGERY_CENTER', 'Centro Cirúrgico'],
  [6, 'SURGERY_ROOM', 'Sala Cirúrgica 1'],
  [7, 'PURGE_CME', 'Expurgo'],
  [8, 'EQUIPMENT', 'Autoclaves'],
  [9, 'SCHEDULING', 'Agendamento'],
  [10, 'TABLET', 'Tablet'],
  [11, 'DEMONSTRATION', 'Demonstração'],
];

export function seedData({ demo = false } = {}) {
  const { seededEquipments, ...equipment } = equipmentSeed();
  const departments = [{ id: 1, name: 'CME' }];
  const locations = [
    {
      id: 1,
      code: 'INSPECTION',
      name: 'Inspeção',
      department: departments[0],
      profile: profile(false, [{ name: 'Início', path: '/home' }]),
    },
    {
      id: 2,
      code: 'STOCK',
      name: 'Arsenal',
      department: departments[0],
      profile: profile(false, [{ name: 'Início', path: '/home' }]),
    },
    {
      id: 3,
      code: 'ADMINISTRATIVE',
      name: 'Administrativo',
      department: departments[0],
      profile: profile(true, [{ name: 'Início', path: '/home' }]),
    },
  ];
  const users = [
    {
      id: 1,
      name: 'Operador de Teste',
      email: 'operador@example.test',
      phone: '11999990000',
      photo: '/img/face.jpg',
      isFirstAccess: false,
      login: 'operador',
      password: 'senha123',
    },
    {
      id: 4,
      name: 'Nova Colaboradora',
      email: 'nova@example.test',
      phone: '(11) 9 8888-7777',
      photo: null,
      isFirstAccess: true,
      login: 'nova',
      password: 'provisoria1',
    },
  ];
  const data = {
    configs: { ...defaultConfigs },
    departments,
    locations,
    users,
    tokens: new Map(),
    uploads: new Map(),
    ...homeSeed(),
    ...inspectionSeed(),
    ...registrationSeed(),
    ...lookupSeed(),
    ...surgerySeed(),
    ...equipment,
    manualLabelEntities: [
      { id: 1, name: 'Cuba rim' },
      { id: 2, name: 'Bandeja de instrumental' },
      { id: 3, name: 'Campo cirúrgico' },
    ],
    manualLabels: [],
    stockInputs: [],
    singleOutputs: [],
    stockReleases: [],
    containerUpdates: [],
    deletedContainers: [],
  };
  data.equipments = [...data.equipments, ...seededEquipments];
  if (demo) {
    for (const location of data.locations) location.profile = profile(location.profile.alwaysConnected, everyModule);
    for (const [id, code, name] of demoLocations)
      data.locations.push({ id, code, name, department: departments[0], profile: profile(false, everyModule) });
    data.users.push({
      id: 2,
      name: 'Demonstração',
      email: 'demo@example.test',
      phone: '11988887777',
      photo: null,
      isFirstAccess: false,
      login: 'demo',
      password: 'demo',
    });
  }
  return data;
}
