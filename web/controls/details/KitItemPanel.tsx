import { T } from '@web/foundation';
import { DetailsPanel, type DetailRow, type DetailsPanelProps } from './DetailsPanel';
import type { KitItemRecord } from './types';

export interface KitItemPanelProps extends Partial<Omit<DetailsPanelProps, 'rows'>> {
  kitItem?: KitItemRecord | null;
}

export function KitItemPanel({ kitItem, ...frame }: KitItemPanelProps) {
  const rows: DetailRow[] = [
    { label: 'label:name', value: kitItem?.name, emphasis: true, lines: 2 },
    { label: 'label:shortName', value: kitItem?.shortName },
    { label: 'label:isPackage', value: T(kitItem?.isPackage ? 'common:true' : 'common:false'), upper: true },
  ];
  if (kitItem?.itemType?.name) rows.push({ label: 'label:itemType', value: kitItem.itemType.name, upper: true });
  if (kitItem?.packageType?.name)
    rows.push({ label: 'label:packageType', value: kitItem.packageType.name, upper: true });
  return (
    <DetailsPanel
      background="primary.200"
      photo={kitItem?.photo}
      status={kitItem?.kit?.status}
      rows={rows}
      {...frame}
    />
  );
}
