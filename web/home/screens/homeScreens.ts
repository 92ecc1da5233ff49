// What each location's home screen offers: its cards, top to bottom, and its counter pair.
import { LocationCode } from '@web/foundation';
import type { ComponentType } from 'react';
import {
  LuArchive,
  LuArrowBigDown,
  LuArrowDownToLine,
  LuArrowUpFromLine,
  LuBoxes,
  LuCalendar,
  LuHistory,
  LuLink,
  LuList,
  LuPlus,
  LuQrCode,
  LuScanQrCode,
  LuSquarePlus,
  LuStethoscope,
  LuWashingMachine,
} from 'react-icons/lu';
import type { HomeCounters } from '../components/useHomeCounters';

export interface CardDescription {
  icon: ComponentType;
  /** Text keys of the card's two lines. */
  label: string;
  description: string;
  url: string;
  hidden?: boolean;
  checkPermission?: boolean;
}

export interface CounterDescription {
  label: string;
  counter: keyof HomeCounters;
}

export interface HomeScreenDescription {
  screen: string;
  cards: CardDescription[];
  counters: [CounterDescription, CounterDescription] | null;
  /** Only the demonstration home shows the instrument maker's logo button. */
  vendorLogo?: boolean;
}

export const card = (
  icon: ComponentType,
  prefix: string,
  url: string,
  extra: Partial<CardDescription> = {},
): CardDescription => ({
  icon,
  label: `${prefix}:label`,
  description: `${prefix}:description`,
  url,
  ...extra,
});

const counter = (label: string, name: keyof HomeCounters): CounterDescription => ({ label, counter: name });

const surgeryCounters: [CounterDescription, CounterDescription] = [
  counter('label:surgeryCenter', 'surgeryCenterCount'),
  counter('label:surgeryRoom', 'surgeryRoomCount'),
];
const processCounters: [CounterDescription, CounterDescription] = [
  counter('menu:inCleaning', 'cleaningCount'),
  counter('menu:inAutoclave', 'sterilizationCount'),
];

const agenda = (extra?: Partial<CardDescription>) => card(LuCalendar, 'menu:common:agenda', '/surgery/schedule', extra);
const arsenal = (extra?: Partial<CardDescription>) =>
  card(LuArchive, 'menu:common:arsenal', '/home/stock-select-view', extra);
const consultation = (extra?: Partial<CardDescription>) =>
  card(LuQrCode, 'menu:common:consultation', '/stock-view', extra);

export function homeScreenOf(code: string | null | undefined, vestra: boolean): HomeScreenDescription | undefined {
  const notVestra = { hidden: vestra };
  const vestraOnly = { hidden: !vestra };
  const register = card(LuPlus, 'menu:register', '/home/register-select-view');
  const cleaningCards = [
    register,
    card(LuQrCode, 'menu:common:kitInspection', '/home/inspection-select-view'),
    arsenal(),
    agenda(),
  ];
  switch (code) {
    case LocationCode.ADMINISTRATIVE:
      return { screen: 'AdministrativeHome', cards: cleaningCards, counters: surgeryCounters };
    case LocationCode.CLEANING:
      return { screen: 'CleaningHome', cards: cleaningCards, counters: surgeryCounters };
    case LocationCode.DEMONSTRATION:
      return {
        screen: 'DemonstrationHome',
        cards: [
          register,
          card(LuQrCode, 'menu:common:inspection', '/home/inspection-select-view'),
          arsenal(),
          agenda(),
        ],
        counters: surgeryCounters,
        vendorLogo: true,
      };
    case LocationCode.EQUIPMENT:
      return {
        screen: 'EquipmentHome',
        cards: [
          {
            icon: LuPlus,
            label: 'menu:register:label',
            description: 'menu:register:descriptionEquipment',
            url: '/equipment/register',
            ...notVestra,
          },
          {
            icon: LuList,
            label: 'label:equipments',
            description: 'menu:common:listing:description',
            url: '/equipment',
          },
          card(LuLink, 'menu:common:link', '/equipment/link-select-view'),
          card(LuHistory, 'menu:common:batchHistory', '/equipment/history'),
          card(LuScanQrCode, 'menu:inspection:qrCode', '/inspection-qrcode', vestraOnly),
        ],
        counters: processCounters,
      };
    case LocationCode.INSPECTION:
      return {
        screen: 'InspectionHome',
        cards: [
          card(LuQrCode, 'menu:common:inspection', '/home/inspection-select-view', notVestra),
          arsenal(notVestra),
          agenda(notVestra),
          card(LuArchive, 'menu:inspection:full', '/inspection-full', vestraOnly),
          card(LuScanQrCode, 'menu:inspection:qrCode', '/inspection-qrcode', vestraOnly),
          card(LuBoxes, 'menu:inspection:batch', '/inspection-batch', vestraOnly),
          consultation(vestraOnly),
        ],
        counters: [counter('label:surgeryRoom', 'surgeryRoomCount'), counter('menu:inCleaning', 'cleaningCount')],
      };
    case LocationCode.PURGE_CME:
      return {
        screen: 'PurgeCmeHome',
        cards: [
          card(LuWashingMachine, 'menu:purgeCME', '/purge-cme'),
          card(LuStethoscope, 'menu:inspection:light', '/inspection-light'),
          arsenal(notVestra),
          agenda(notVestra),
          consultation(vestraOnly),
        ],
        counters: surgeryCounters,
      };
    case LocationCode.SCHEDULING:
      return {
        screen: 'SchedulingHome',
        cards: [card(LuPlus, 'menu:register:agenda', '/home/schedule-select-view-home'), agenda()],
        counters: null,
      };
    case LocationCode.STOCK:
      return {
        screen: 'StockHome',
        cards: [
          arsenal(),
          card(LuArrowDownToLine, 'menu:stock:input', '/stock-input'),
          agenda(),
          card(LuArrowUpFromLine, 'menu:stock:output', '/home/stock-output-select-view'),
        ],
        counters: processCounters,
      };
    case LocationCode.SURGERY_CENTER:
      return {
        screen: 'SurgeryCenterHome',
        cards: [card(LuArrowBigDown, 'menu:surgeryCenter', '/surgery-center'), agenda()],
        counters: [counter('menu:inArsenal', 'availableCount'), counter('menu:inOutput', 'reservedCount')],
      };
    case LocationCode.SURGERY_ROOM:
      return {
        screen: 'SurgeryRoomHome',
        cards: [card(LuSquarePlus, 'menu:surgeryRoom', '/surgery-room'), agenda(), consultation(vestraOnly)],
        counters: [counter('menu:inOutput', 'reservedCount'), counter('menu:inTransport', 'inTransportationCount')],
      };
    case LocationCode.TABLET:
      return { screen: 'TabletHome', cards: [arsenal(), agenda(), consultation()], counters: processCounters };
    default:
      return undefined;
  }
}
