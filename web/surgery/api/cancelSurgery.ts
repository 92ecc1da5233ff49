// Shared with the stock screens through the controls.
export { CancelSurgeryDocument, useCancelSurgery } from '@web/controls';
