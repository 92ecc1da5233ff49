// Shared with the stock screens through the controls.
export { stepDialogProps, ReadStep, ListStepBody, ProgressLine } from '@web/controls';
