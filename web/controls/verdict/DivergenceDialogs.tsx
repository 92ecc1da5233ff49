import { useEffect, useMemo, useRef, useState } from 'react';
import { string } from 'yup';
import { T } from '@web/foundation';
import { ErrorDialog } from '@web/frame';
import { Text } from '@web/foundation/ui';
import { Flex } from 'styled-system/jsx';
import { FormContainer } from '../form/FormContainer';
import { useFormContext } from '../form/FormContext';
import { TextAreaField } from '../form/fields';
import { labeledSchema } from '../form/schema';
import { useInspectKit } from './api/inspectKit';

export const REASON_MIN_LENGTH = 12;
export const REASON_MAX_LENGTH = 195;
/** The reason field takes the focus once the dialog has come in. */
export const REASON_FOCUS_DELAY_MS = 500;

interface ReasonValues {
  weightDivergenceReason: string;
}

export interface DivergenceReasonDialogProps {
  open: boolean;
  kitsId: number[];
  title?: string;
  message?: string;
  generateFlow?: boolean;
  onClose?: () => void;
  onConfirm?: () => void;
}

function ReasonDialogBody({
  open,
  title,
  message,
  failed,
  onClose,
}: Pick<DivergenceReasonDialogProps, 'open' | 'title' | 'message' | 'onClose'> & { failed: boolean }) {
  const { form, submit } = useFormContext<ReasonValues>();
  const { setFocus } = form;
  useEffect(() => {
    if (!open) return;
    const timer = setTimeout(() => setFocus('weightDivergenceReason'), REASON_FOCUS_DELAY_MS);
    return () => clearTimeout(timer);
  }, [open, setFocus]);
  return (
    <ErrorDialog
      open={open}
      title={title ?? `${T('action:continueWith', { label: T('label:divergence') })}?`}
      message={message ?? T('common:continueWithDivergenceReason')}
      confirmButtonLabel="continueAnyway"
      colorPallete="red"
      closeButtonLabel="cancel"
      onConfirm={() => void submit()}
      onClose={onClose}
    >
      <Flex direction="column" w="full" maxW="4xl" px="10" gap="2" data-divergence-reason>
        <TextAreaField
          name="weightDivergenceReason"
          label="reason"
          size="lg"
          maxLength={REASON_MAX_LENGTH}
          placeholder={T('inspection:reasonProceedingWithInspection')}
        />
        {failed && (
          <Text color="red.500" data-reason-send-error>
            {T('error:tryAgain')}
          </Text>
        )}
      </Flex>
    </ErrorDialog>
  );
}

/** Asks why the operator goes on despite a divergence and records it for every kit. */
export function DivergenceReasonDialog({
  open,
  kitsId,
  title,
  message,
  generateFlow = true,
  onClose,
  onConfirm,
}: DivergenceReasonDialogProps) {
  const { mutateAsync } = useInspectKit();
  const [failed, setFailed] = useState(false);
  // A kit whose divergence is recorded is not sent again when the operator retries the others.
  const recorded = useRef(new Set<number>());
  const schema = useMemo(
    () =>
      labeledSchema({
        weightDivergenceReason: string().required().min(REASON_MIN_LENGTH).max(REASON_MAX_LENGTH),
      }),
    [],
  );
  const send = async ({ weightDivergenceReason }: ReasonValues) => {
    setFailed(false);
    const results = await Promise.allSettled(
      kitsId
        .filter((id) => !recorded.current.has(id))
        .map(async (id) => {
          await mutateAsync({ input: { id, success: false, weightDivergenceReason, generateFlow } });
          recorded.current.add(id);
          onConfirm?.();
        }),
    );
    if (results.some((result) => result.status === 'rejected')) setFailed(true);
  };
  return (
    <FormContainer<ReasonValues>
      formSchema={schema}
      defaultValues={{ weightDivergenceReason: '' }}
      onSubmit={send}
      mb="0"
    >
      <ReasonDialogBody open={open} title={title} message={message} failed={failed} onClose={onClose} />
    </FormContainer>
  );
}

export interface DivergenceWarningDialogProps {
  open: boolean;
  entity?: { weightDivergenceReason?: string | null } | null;
  onConfirm?: () => void;
  onClose?: () => void;
}

/** The kit read for inspection still carries the divergence of its last conference. */
export function DivergenceWarningDialog({ open, entity, onConfirm, onClose }: DivergenceWarningDialogProps) {
  return (
    <ErrorDialog open={open} noCloseButton title="common:attention" onConfirm={onConfirm} onClose={onClose}>
      <Flex direction="column" align="center" gap="6" px="16" maxW="5xl" data-divergence-warning>
        <Text fontSize="3xl" fontWeight="light" textAlign="center">
          {T('inspection:entityDivergenceWarning', { entity: 'Kit' })}
        </Text>
        <Text color="gray.500" fontSize="2xl" textAlign="center">
          {`${T('label:reason')}: ${entity?.weightDivergenceReason ?? ''}`}
        </Text>
      </Flex>
    </ErrorDialog>
  );
}

export interface InspectionRecordErrorDialogProps {
  open: boolean;
  onRetry: () => void;
  /** A way back for when the server keeps refusing (weigh again, read another material). */
  onBack?: () => void;
}

/** The server did not record the verdict: nothing is shown as done until it has. */
export function InspectionRecordErrorDialog({ open, onRetry, onBack }: InspectionRecordErrorDialogProps) {
  return (
    <ErrorDialog
      open={open}
      noCloseButton={!onBack}
      noCloseIcon
      title="error:title"
      message="error:tryAgain"
      confirmButtonLabel="tryAgain"
      closeButtonLabel="back"
      onConfirm={onRetry}
      onClose={onBack}
    />
  );
}
