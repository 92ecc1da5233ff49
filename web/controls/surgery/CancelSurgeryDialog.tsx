// Cancels a surgery with a reason; a refusal stays on screen with the reason kept.
import { useState } from 'react';
import { string } from 'yup';
import { FormContainer } from '../form/FormContainer';
import { useFormContext } from '../form/FormContext';
import { TextAreaField } from '../form/fields';
import { labeledSchema } from '../form/schema';
import { T } from '@web/foundation';
import { ErrorDialog, SuccessDialog, type AppDialogProps } from '@web/frame';
import { Text } from '@web/foundation/ui';
import { useCancelSurgery } from './api/cancelSurgery';

export const CANCELLATION_REASON_MIN = 12;
export const CANCELLATION_REASON_MAX = 190;

const cancellationSchema = () =>
  labeledSchema({
    cancellationReason: string()
      .required(T('validation:cancellationReasonRequired'))
      .min(CANCELLATION_REASON_MIN, T('validation:cancellationReasonMin')),
  });

export interface CancelSurgeryDialogProps extends Omit<AppDialogProps, 'onConfirm' | 'onClose'> {
  surgeryId: number;
  onClose: () => void;
  onConfirm: () => void;
}

function CancelForm({ surgeryId, onClose, onConfirm, ...dialogProps }: CancelSurgeryDialogProps) {
  const { form } = useFormContext<{ cancellationReason: string }>();
  const cancel = useCancelSurgery();
  const [done, setDone] = useState(false);
  const confirm = () =>
    void form.handleSubmit(({ cancellationReason }) =>
      cancel.mutate({ input: { id: surgeryId, cancellationReason } }, { onSuccess: () => setDone(true) }),
    )();
  if (done)
    return (
      <SuccessDialog
        open
        animation={false}
        noCloseButton
        title="success:surgery:cancel:title"
        message="success:surgery:cancel:message"
        confirmButtonLabel="close"
        onConfirm={onConfirm}
        onClose={onConfirm}
      />
    );
  return (
    <ErrorDialog
      open
      animation={false}
      title="surgery:reallyCancel"
      message="surgery:cancellationReason"
      confirmButtonLabel={T('action:cancel', { label: T('entity:surgery') })}
      closeButtonLabel="leave"
      disabledConfirmButton={cancel.isPending}
      disabledBackButton={cancel.isPending}
      onConfirm={confirm}
      onClose={onClose}
      {...dialogProps}
    >
      <TextAreaField
        name="cancellationReason"
        label="reason"
        maxLength={CANCELLATION_REASON_MAX}
        placeholder={T('placeholder:cancelSurgery')}
      />
      {/* The server's refusal is shown, never only logged; the typed reason stays. */}
      {cancel.isError && (
        <Text color="red.500" fontSize="xl" data-cancel-error role="alert">
          {T('error:tryAgain')} {cancel.error.message}
        </Text>
      )}
    </ErrorDialog>
  );
}

export function CancelSurgeryDialog(props: CancelSurgeryDialogProps) {
  return (
    <FormContainer formSchema={cancellationSchema()} mode="onChange" defaultValues={{ cancellationReason: '' }}>
      <CancelForm {...props} />
    </FormContainer>
  );
}
