// Reads the material of one surgery by its code, one code at a time, into the container output: a
// code without the kiosk's prefix is asked as an item (and, where the prefix is checked, said to be
// invalid meanwhile), one no material has ends in the not-found dialog only after the item look-up,
// and any other refusal lets the code go without a word.
import { type ReactNode } from 'react';
import { SurgeryReadPanel, useStockOutputDetails } from '@web/controls';
import { T } from '@web/foundation';
import type { StockMaterial } from '../api/singleStockOutputDetails';

export interface ContainerMaterialReaderProps {
  surgeryId: number;
  title?: ReactNode;
  subtitle?: ReactNode;
  checkPrefix?: boolean;
  isDuplicate: (barcode: string | null | undefined) => boolean;
  onRead: (material: StockMaterial) => void;
  refusal?: (material: StockMaterial) => { title: string; message: string } | undefined;
}

// "UNEXISTING_QR_CODE" is not among them: it ends silently.
const unknownCodes = ['NOT_FOUND'];

export function ContainerMaterialReader({
  surgeryId,
  title = 'qrcode:read',
  subtitle,
  checkPrefix = false,
  isDuplicate,
  onRead,
  refusal,
}: ContainerMaterialReaderProps) {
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
      unknownCodes={unknownCodes}
      unprefixed={checkPrefix ? 'Item' : undefined}
      invalidUnprefixed={checkPrefix}
      isRead={isDuplicate}
      refusal={refusal}
      onRead={(added) => added.forEach((material) => onRead(material))}
    />
  );
}
