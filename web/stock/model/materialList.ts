// Counts and texts of a list of read materials: a kit counts as a kit, anything else as an item.
import { countText, EntityType, T } from '@web/foundation';

export interface ListedMaterial {
  id: number;
  entity?: string | null;
  barcode?: string | null;
}

export interface EntityFlags {
  hasKits: boolean;
  hasItems: boolean;
}

export interface EntityCounts {
  kits: number;
  items: number;
}

export function entityFlags(list: ListedMaterial[]): EntityFlags {
  return {
    hasKits: list.some((entry) => entry.entity === EntityType.KIT),
    // A kit item sets neither flag.
    hasItems: list.some((entry) => entry.entity === EntityType.ITEM),
  };
}

export function entityCounts(list: ListedMaterial[]): EntityCounts {
  const kits = list.filter((entry) => entry.entity === EntityType.KIT).length;
  return { kits, items: list.length - kits };
}

export interface MaterialListTexts {
  /** Heading over the list while reading ("Últimos Kits e Itens Adicionados"). */
  lastAdded: string;
  check: { title: string; message: string };
  success: { title: string; message: string };
}

const entityWord = (flags: EntityFlags, count: number) =>
  flags.hasKits ? T('plural:kit', { count }) : T('plural:item', { count });

export function stockInputTexts(list: ListedMaterial[]): MaterialListTexts {
  const flags = entityFlags(list);
  const { kits, items } = entityCounts(list);
  const both = flags.hasKits && flags.hasItems;
  const kindCount = flags.hasKits ? kits : items;
  return {
    lastAdded:
      list.length === 0
        ? T('plural:noneKitOrItemAdded')
        : both
          ? T('plural:lastAdded')
          : countText('plural:lastAdded', flags.hasKits ? 'plural:kit' : 'plural:item', list.length),
    check: both
      ? { title: T('common:checkKitsItemsAdded:title'), message: T('common:checkKitsItemsAdded:message') }
      : {
          title: T('plural:checkAdd', { entity: entityWord(flags, list.length), count: list.length }),
          message: T('plural:confirmReadQRCode', { entity: entityWord(flags, list.length), count: list.length }),
        },
    success: both
      ? { title: T('success:kitsAndItemsAdded:title'), message: T('success:kitsAndItemsAdded:message') }
      : {
          title: T('plural:add', { entity: entityWord(flags, kindCount), count: kindCount }),
          message: T('plural:addEntity', { entity: entityWord(flags, kindCount), count: kindCount }),
        },
  };
}

export function singleOutputTexts(list: ListedMaterial[]): MaterialListTexts {
  const flags = entityFlags(list);
  const { kits, items } = entityCounts(list);
  const both = flags.hasKits && flags.hasItems;
  const kindCount = flags.hasKits ? kits : items;
  return {
    lastAdded: both
      ? T('plural:lastSeparated')
      : countText('plural:lastSeparated', flags.hasKits ? 'plural:kit' : 'plural:item', list.length),
    check: {
      title: T('step:addKits:finishConference'),
      message: both
        ? T('common:checkKitsItemsSeparated:message')
        : T('plural:confirmSeparatedQRCode', { entity: entityWord(flags, list.length), count: list.length }),
    },
    success: both
      ? { title: T('success:kitsAndItemsSeparated:title'), message: T('success:kitsAndItemsSeparated:message') }
      : {
          title: T('plural:separate', { entity: entityWord(flags, kindCount), count: kindCount }),
          message: T('plural:separateEntity', { entity: entityWord(flags, kindCount), count: kindCount }),
        },
  };
}

/** Where the operator goes after a stock input: the list of the one kind read, else the stock home. */
export function stockInputDestination(list: ListedMaterial[]): string {
  const { hasKits, hasItems } = entityFlags(list);
  if (hasKits && !hasItems) return '/stock-list/kits';
  if (hasItems && !hasKits) return '/stock-list/items';
  return '/home/stock-select-view';
}

export const SingleOutputDestination = {
  HOME: '/home',
  KITS: '/stock-list/kits',
  ITEMS: '/stock-list/items',
} as const;

export function singleOutputDestination(list: ListedMaterial[]): string {
  const { hasKits, hasItems } = entityFlags(list);
  if (hasKits && hasItems) return SingleOutputDestination.HOME;
  if (hasKits) return SingleOutputDestination.KITS;
  return SingleOutputDestination.ITEMS;
}

/** The `{entity, id}` pairs a batch mutation takes, in reading order. */
export const entityInputs = (list: ListedMaterial[]) =>
  list.map(({ entity, id }) => ({ entity: String(entity ?? ''), id }));
