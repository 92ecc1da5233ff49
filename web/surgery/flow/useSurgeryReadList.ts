// Shared with the stock screens through the controls.
export { useSurgeryReadList } from '@web/controls';
