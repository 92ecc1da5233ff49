import { Text } from '@web/foundation/ui';
import { useEffect, useState, type ReactNode } from 'react';
import { MutationResultDialog } from '@web/controls';
import { T, type ServerError } from '@web/foundation';
import { ErrorDialog } from '@web/frame';

export interface SaveResultDialogsProps {
  isSuccess: boolean;
  error: ServerError | null;
  title: string;
  message?: string;
  /** Shown under the message, for a message with marked words. */
  children?: ReactNode;
  noCloseButton?: boolean;
  confirmButtonLabel?: string;
  onConfirm?: () => void;
  onClose?: () => void;
  onRetry?: () => unknown;
  /** The refusal's title; a registration's by default. */
  refusedTitle?: string;
}

// Failures that may pass if tried again (no answer, or the server failing itself); any other is the
// server refusing these values, told plainly with its reason, since the same values would fail again.
const RETRYABLE = ['UNKNOWN_ERROR', 'INTERNAL_SERVER_ERROR'];

export function refusalText(error: ServerError): string {
  const data = (error.data ?? {}) as { barcode?: string };
  if (error.code === 'EXISTING_QR_CODE') return T('error:registration:existingQrCode', { barcode: data.barcode ?? '' });
  if (error.code === 'INVALID_WEIGHT') return T('error:registration:invalidWeight');
  return T('error:registration:reason', { reason: error.message });
}

/** The save's outcome: the success dialog, the retry dialog, or a refusal that names its reason. */
export function SaveResultDialogs({ error, refusedTitle, ...props }: SaveResultDialogsProps) {
  const mendable = Boolean(error && !RETRYABLE.includes(error.code ?? 'UNKNOWN_ERROR'));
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
        noCloseButton={props.noCloseButton}
        confirmButtonLabel={props.confirmButtonLabel}
        onConfirm={props.onConfirm}
        onClose={props.onClose}
        onSubmit={props.onRetry}
      >
        {props.children}
      </MutationResultDialog>
      <ErrorDialog
        open={Boolean(refusal)}
        noCloseButton
        title={refusedTitle ?? T('error:registration:refused')}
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
