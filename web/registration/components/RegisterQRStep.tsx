import { useEffect } from 'react';
import { textValue, useFormContext, useStepperContext } from '@web/controls';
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
  const current = textValue(form.getValues(fieldName));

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
