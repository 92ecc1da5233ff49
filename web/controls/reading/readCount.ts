import { EntityType, T } from '@web/foundation';

/** "1 Kit lido e 2 Itens lidos", or the zero text of the kit key for an empty list; a kit item counts as an item. */
export function readCountLabel(
  list: { entity?: string | null }[],
  kitKey = 'plural:kitReadWithCount',
  itemKey = 'plural:itemReadWithCount',
): string {
  if (list.length === 0) return T(kitKey, { count: 0 });
  const kits = list.filter((entry) => entry.entity === EntityType.KIT).length;
  const items = list.length - kits;
  const parts: string[] = [];
  if (kits > 0) parts.push(T(kitKey, { count: kits }));
  if (items > 0) parts.push(T(itemKey, { count: items }));
  return parts.join(` ${T('common:and')} `);
}
