import { EntityType, imageUrl } from '@web/foundation';

/** The picture a material without a photo shows, the same on every card. */
export const MATERIAL_PLACEHOLDER = '/img/placeholder.svg';

/** The address of a material's photo, or the placeholder picture when it has none. */
export const materialPhotoUrl = (photo?: string | null) => imageUrl(photo) || MATERIAL_PLACEHOLDER;

// What the lists read of a kit, an item or a kit item; the server may leave any field null.
export interface MaterialRecord {
  id: number;
  name?: string | null;
  photo?: string | null;
  entity?: string;
  barcode?: string | null;
  medicalSpecialty?: { name?: string | null } | null;
  status?: { name?: string | null; variant?: string | null } | null;
  location?: { name?: string | null } | null;
  kitItems?: { name?: string | null; photo?: string | null }[] | null;
  linkedItem?: { items?: unknown[] | null } | null;
  hasWeightDivergence?: boolean | null;
  itemType?: string | { name?: string | null } | null;
}

export const isKitEntity = (entity?: string | null) => entity === EntityType.KIT;
export const isItemEntity = (entity?: string | null) => entity === EntityType.ITEM;
export const isKitItemEntity = (entity?: string | null) => entity === EntityType.KIT_ITEM;
export const isKit = isKitEntity;
export const isItem = isItemEntity;

export const kitEntities = <R extends { entity?: string }>(list: R[] = []) =>
  list.filter((record) => isKitEntity(record.entity));
export const itemEntities = <R extends { entity?: string }>(list: R[] = []) =>
  list.filter((record) => isItemEntity(record.entity));
export const kitIdsOf = <R extends { entity?: string; id: number }>(list: R[] = []) =>
  kitEntities(list).map((record) => record.id);
export const itemIdsOf = <R extends { entity?: string; id: number }>(list: R[] = []) =>
  itemEntities(list).map((record) => record.id);

/** The record's photo followed by the photos of its kit items. */
export function previewImagesOf(record: MaterialRecord): { name?: string | null; photo?: string | null }[] {
  return [{ name: record.name, photo: record.photo }, ...(record.kitItems ?? [])];
}
