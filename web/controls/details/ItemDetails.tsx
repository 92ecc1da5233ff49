import { DetailsPanel, type DetailRow, type DetailsPanelProps } from './DetailsPanel';
import type { ItemRecord } from './types';

export interface ItemDetailsProps extends Partial<Omit<DetailsPanelProps, 'rows'>> {
  item?: ItemRecord | null;
}

export function ItemDetails({ item, ...frame }: ItemDetailsProps) {
  const rows: DetailRow[] = [{ label: 'label:name', value: item?.name, emphasis: true, lines: 2 }];
  if (item?.itemType?.name) rows.push({ label: 'label:type', value: item.itemType.name, upper: true });
  rows.push({ label: 'label:supplier', value: item?.supplier });
  if (item?.sterilizationType?.name)
    rows.push({ label: 'label:sterilizationType', value: item.sterilizationType.name, upper: true });
  rows.push({ label: 'label:arsenalType', value: item?.arsenalType?.name, upper: true });
  rows.push({ label: 'label:doctor', value: item?.doctor });
  if (item?.description) rows.push({ label: 'label:observation', value: item.description, wide: true, lines: 3 });
  return <DetailsPanel background="primary.200" photo={item?.photo} status={item?.status} rows={rows} {...frame} />;
}
