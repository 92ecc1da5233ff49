// Shared with the stock screens through the controls.
export {
  CancelSurgeryDialog,
  CANCELLATION_REASON_MAX,
  CANCELLATION_REASON_MIN,
  type CancelSurgeryDialogProps,
} from '@web/controls';
