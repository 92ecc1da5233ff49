import { Box } from '@web/foundation/ui';
import { T } from '@web/foundation';
import { DetailsPanel, type DetailRow, type DetailsPanelProps } from './DetailsPanel';
import type { KitRecord } from './types';

export interface KitDetailsProps extends Partial<Omit<DetailsPanelProps, 'rows'>> {
  kit?: KitRecord | null;
  /** Fallbacks while a kit is being registered and holds no such record yet. */
  kitItems?: unknown[];
  medicalSpecialty?: string;
  arsenalType?: string;
  sterilizationType?: string;
}

export function KitDetails({
  kit,
  kitItems,
  medicalSpecialty,
  arsenalType,
  sterilizationType,
  ...frame
}: KitDetailsProps) {
  const rows: DetailRow[] = [
    { label: 'label:name', value: kit?.name, emphasis: true, lines: 2, upper: true },
    { label: 'label:items', value: (kitItems ?? kit?.kitItems ?? []).length },
    { label: 'label:supplier', value: kit?.supplier, upper: true },
    { label: 'label:doctor', value: kit?.doctor, upper: true },
    { label: 'label:medicalSpecialty', value: kit?.medicalSpecialty?.name ?? medicalSpecialty, upper: true },
    { label: 'label:arsenalType', value: kit?.arsenalType?.name ?? arsenalType, upper: true },
    { label: 'label:sterilizationType', value: kit?.sterilizationType?.name ?? sterilizationType, upper: true },
  ];
  if (kit?.description)
    rows.push({ label: 'label:observation', value: kit.description, wide: true, lines: 3, upper: true });
  return (
    <DetailsPanel
      background="primary.300"
      photo={kit?.photo}
      status={kit?.status}
      rows={rows}
      photoFooter={
        kit?.hasWeightDivergence ? (
          <Box position="absolute" bottom="0" left="0" right="0" bg="red.500" textAlign="center" py="1" data-divergence>
            {T('label:hasDivergence')}
          </Box>
        ) : undefined
      }
      {...frame}
    />
  );
}
