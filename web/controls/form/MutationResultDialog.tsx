import { useEffect, useRef, useState } from 'react';
import { useNavigation } from '@web/foundation';
import { ErrorDialog, SuccessDialog, type ResultDialogProps } from '@web/frame';
import { useFormContext } from './FormContext';

export interface MutationResultDialogProps extends ResultDialogProps {
  isSuccess?: boolean;
  isError?: boolean;
  error?: unknown;
  onSubmit?: () => unknown;
}

export function MutationResultDialog({
  isSuccess,
  isError,
  error,
  onSubmit,
  onConfirm,
  onClose,
  ...dialogProps
}: MutationResultDialogProps) {
  const { deleteDraftForm, submit, form } = useFormContext();
  const { goBack } = useNavigation();
  // The error dialog is the failure's own: closed, it stays closed until the next failure.
  const [dismissed, setDismissed] = useState(false);
  if (!isError && dismissed) setDismissed(false);
  const errorOpen = Boolean(isError) && !dismissed;
  const deleted = useRef(false);

  useEffect(() => {
    if (!isSuccess) {
      deleted.current = false;
      return;
    }
    if (deleted.current) return;
    deleted.current = true;
    void deleteDraftForm();
  }, [isSuccess, deleteDraftForm]);

  useEffect(() => {
    if (isError) console.error(error);
  }, [isError, error]);

  return (
    <>
      <SuccessDialog
        open={Boolean(isSuccess)}
        noCloseButton={!onConfirm}
        onClose={onClose ?? goBack}
        onConfirm={onConfirm ?? goBack}
        {...dialogProps}
      />
      <ErrorDialog
        open={errorOpen}
        message="tryAgain"
        confirmButtonLabel="tryAgain"
        noCloseButton
        onClose={() => setDismissed(true)}
        onConfirm={() => {
          setDismissed(true);
          if (onSubmit) void form.handleSubmit(() => onSubmit())();
          else void submit();
        }}
      />
    </>
  );
}
