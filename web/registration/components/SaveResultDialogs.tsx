import { Text } from '@chakra-ui/react';
import { useEffect, useState } from 'react';
import { MutationResultDialog } from '@web/controls';
import { T, type ServerError } from '@web/foundation';
import { ErrorDialog } from '@web/frame';

export interface SaveResultDialogsProps {
  isSuccess: boolean;
  error: ServerError | null;
  title: string;
  message?: string;
  confirmButtonLabel?: string;
  onConfirm?: () => void;
  onClose?: () => void;
  onRetry?: () => unknown;
}

// Refusals the operator can mend, told plainly; any other failure may pass if tried again.
const MENDABLE = ['EXISTING_QR_CODE', 'INVALID_WEIGHT'];

export function refusalText(error: ServerError): string {
  const data = (error.data ?? {}) as { barcode?: string };
  if (error.code === 'EXISTING_QR_CODE') return T('error:registration:existingQrCode', { barcode: data.barcode ?? '' });
  if (error.code === 'INVALID_WEIGHT') return T('error:registration:invalidWeight');
  return T('error:registration:reason', { reason: error.message });
}

/** The save's outcome: the success dialog, the retry dialog, or a refusal that names its reason. */
export function SaveResultDialogs({ error, ...props }: SaveResultDialogsProps) {
  const mendable = Boolean(error && MENDABLE.includes(error.code ?? ''));
  const [refusal, setRefusal] = useState<ServerError>();
  useEffect(() => {
    if (error && mendable) {
      console.error(error);
      setRefusal(error);
    }
  }, [error, mendable]);
  return (
    <>
      <MutationResultDialog
        isSuccess={props.isSuccess}
        isError={Boolean(error) && !mendable}
        error={error}
        title={props.title}
        message={props.message}
        confirmButtonLabel={props.confirmButtonLabel}
        onConfirm={props.onConfirm}
        onClose={props.onClose}
        onSubmit={props.onRetry}
      />
      <ErrorDialog
        open={Boolean(refusal)}
        noCloseButton
        title={T('error:registration:refused')}
        confirmButtonLabel="back"
        onConfirm={() => setRefusal(undefined)}
        onClose={() => setRefusal(undefined)}
      >
        <Text textAlign="center" fontSize="xl" data-refusal={refusal?.code}>
          {refusal ? refusalText(refusal) : ''}
        </Text>
      </ErrorDialog>
    </>
  );
}
