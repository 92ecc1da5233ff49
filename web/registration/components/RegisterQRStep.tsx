import { useEffect } from 'react';
import { useFormContext, useStepperContext } from '@web/controls';
import type { EntityType } from '@web/foundation';
import { RegisterQRPanel } from './RegisterQRPanel';

export interface RegisterQRStepProps {
  fieldName?: string;
  entity: EntityType;
  title?: string;
  withoutQRCodeLabel?: string;
  checkIsValidQRCode?: boolean;
  continueWithoutQRCode?: () => void;
  onConfirm?: () => void;
  onClose?: () => void;
}

export function RegisterQRStep({ fieldName = 'barcode', onConfirm, onClose, ...panel }: RegisterQRStepProps) {
  const { form } = useFormContext();
  const { setHandlePrevAction, setIsPrevButtonDisabled, setIsNextButtonDisabled, closePanelSteps, goToNextStep } =
    useStepperContext();
  const current = form.getValues(fieldName as never) as unknown as string | null | undefined;

  useEffect(() => {
    setHandlePrevAction(closePanelSteps);
    setIsPrevButtonDisabled(false);
    setIsNextButtonDisabled(true);
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, []);

  return (
    <RegisterQRPanel
      {...panel}
      fieldName={fieldName}
      currentQRCode={current || undefined}
      onCloseExistingItemDialog={onClose}
      onReadQRCode={() => (onConfirm ?? goToNextStep)()}
    />
  );
}
