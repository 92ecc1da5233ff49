// Reads the material of one surgery by its code, one code at a time, into the stock output's list.
import { type ReactNode } from 'react';
import { SurgeryReadPanel, useStockOutputDetails } from '@web/controls';
import { T } from '@web/foundation';
import type { StockMaterial } from '../api/singleStockOutputDetails';

export interface SurgeryMaterialReaderProps {
  surgeryId: number;
  title?: ReactNode;
  subtitle?: ReactNode;
  checkPrefix?: boolean;
  isDuplicate: (barcode: string | null | undefined) => boolean;
  onRead: (material: StockMaterial) => void;
  refusal?: (material: StockMaterial) => { title: string; message: string } | undefined;
}

export function SurgeryMaterialReader({
  surgeryId,
  title = 'qrcode:read',
  subtitle,
  checkPrefix = false,
  isDuplicate,
  onRead,
  refusal,
}: SurgeryMaterialReaderProps) {
  const { mutateAsync } = useStockOutputDetails();
  return (
    <SurgeryReadPanel<StockMaterial>
      title={title}
      subtitle={subtitle ?? T('qrcode:instructions:default', { entity: T('common:material') })}
      lookup={async (barcode, entity = 'Item') => {
        const material = await mutateAsync({
          stockOutputInput: { surgeryId, barcode, entity, allowNonRelatedEntities: true },
        });
        return [{ ...material, entity: material.entity ?? entity }];
      }}
      unprefixed={checkPrefix ? 'Item' : undefined}
      isRead={isDuplicate}
      refusal={refusal}
      onRead={(added) => added.forEach(onRead)}
      mismatchEntity={(material) => material?.entity ?? T('common:material')}
    />
  );
}
