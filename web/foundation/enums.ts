import { loadedClient } from './settings';

export const LocationCode = {
  CLEANING: 'CLEANING',
  INSPECTION: 'INSPECTION',
  STOCK: 'STOCK',
  SURGERY_CENTER: 'SURGERY_CENTER',
  SURGERY_ROOM: 'SURGERY_ROOM',
  DEMONSTRATION: 'DEMONSTRATION',
  PURGE_CME: 'PURGE_CME',
  ADMINISTRATIVE: 'ADMINISTRATIVE',
  EQUIPMENT: 'EQUIPMENT',
  TABLET: 'TABLET',
  SCHEDULING: 'SCHEDULING',
} as const;
export type LocationCode = (typeof LocationCode)[keyof typeof LocationCode];

export const KitStatusCode = {
  INITIAL: 'INITIAL',
  AVAILABLE: 'AVAILABLE',
  IN_USE: 'IN_USE',
  IN_TRANSPORTATION: 'IN_TRANSPORTATION',
  STERILIZATION: 'STERILIZATION',
  PURGE: 'PURGE',
  STOCK_RETURN: 'STOCK_RETURN',
  ARSENAL_2: 'ARSENAL_2',
  RESERVED: 'RESERVED',
  INSPECTION: 'INSPECTION',
} as const;
export type KitStatusCode = (typeof KitStatusCode)[keyof typeof KitStatusCode];

export const BatchStatus = {
  SUCCESS: 'SUCCESS',
  CLEANING: 'CLEANING',
  FAILURE: 'FAILURE',
  RETRIED_SUCCESS: 'RETRIED_SUCCESS',
  PENDING: 'PENDING',
} as const;
export type BatchStatus = (typeof BatchStatus)[keyof typeof BatchStatus];

export const batchStatusColors: Record<BatchStatus, string> = {
  SUCCESS: 'green',
  CLEANING: 'blue',
  FAILURE: 'red',
  RETRIED_SUCCESS: 'green',
  PENDING: 'yellow',
};

export const EntityType = { ITEM: 'Item', KIT_ITEM: 'KitItem', KIT: 'Kit' } as const;
export type EntityType = (typeof EntityType)[keyof typeof EntityType];

export const EntityKind = { KIT: 'Kit', ITEM: 'Item' } as const;
export type EntityKind = (typeof EntityKind)[keyof typeof EntityKind];

export const ClientVariant = { DAVRO: 'DAVRO', VESTRA: 'VESTRA', HOSPITAL: 'HOSPITAL' } as const;
export type ClientVariant = (typeof ClientVariant)[keyof typeof ClientVariant];

export function isDavroClient(client: string | undefined = loadedClient): boolean {
  return client === ClientVariant.DAVRO;
}

export function isVestraClient(client: string | undefined = loadedClient): boolean {
  return client === ClientVariant.VESTRA;
}
