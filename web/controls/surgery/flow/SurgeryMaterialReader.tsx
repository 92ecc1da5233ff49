// The reader of the reception, the room input (and the stock output): each read code is asked of the
// server for this surgery and its new materials join the read list. Codes are taken one at a time, in
// the order they were read; a code read meanwhile waits its turn.
import { useState } from 'react';
import { SurgeryReadPanel } from '../../reading/SurgeryReadPanel';
import { useStepperContext } from '../../stepper/StepperContext';
import type { MaterialDetails } from '../api/stockOutputDetails';
import { T } from '@web/foundation';
import { SuccessDialog } from '@web/frame';
import { useStockOutputContainerDetails } from '../api/stockOutputContainerDetails';
import { useSurgeryFlowField } from './flowState';

export interface SurgeryMaterialReaderProps {
  title?: string;
  subtitle?: string;
  surgeryId: number;
  checkIsValidQRCode?: boolean;
  allowNonRelatedEntities?: boolean;
}

// The container look-up says NOT_FOUND for a code no material has; any other failure is passed over.
const unknownCodes = ['NOT_FOUND'];

export function SurgeryMaterialReader({
  title = T('qrcode:read'),
  subtitle = T('qrcode:instructions:toLinkMaterialOrContainer'),
  surgeryId,
  checkIsValidQRCode,
  allowNonRelatedEntities,
}: SurgeryMaterialReaderProps) {
  const { read, write } = useSurgeryFlowField();
  const { value: stepIndex, goToNextStep } = useStepperContext();
  const { mutateAsync } = useStockOutputContainerDetails();
  const [success, setSuccess] = useState(false);

  return (
    <>
      <SurgeryReadPanel<MaterialDetails>
        title={title}
        subtitle={subtitle}
        queue
        unknownCodes={unknownCodes}
        unprefixed={checkIsValidQRCode ? 'any' : undefined}
        // A code without the prefix goes as it is (a container, most likely); a material as a kit or an item.
        lookup={(barcode, entity) =>
          mutateAsync({
            stockOutputInput: entity ? { surgeryId, barcode, entity, allowNonRelatedEntities } : { surgeryId, barcode },
          })
        }
        isRead={(barcode) => (read().entities ?? []).some((material) => material.barcode === barcode)}
        onRead={(added) => {
          const state = read();
          write({ ...state, entities: [...(state.entities ?? []), ...added] });
          setSuccess(true);
        }}
        onRefused={() => setSuccess(false)}
      />
      <SuccessDialog
        open={success}
        noCloseButton
        animation={false}
        title={T('success:read')}
        message={T('common:readOther', { entity: T('plural:material_other') })}
        onConfirm={() => {
          setSuccess(false);
          if (stepIndex === 0) goToNextStep();
        }}
        onClose={() => setSuccess(false)}
      />
    </>
  );
}
