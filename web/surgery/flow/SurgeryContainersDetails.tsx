// Shared with the stock screens through the controls.
export { SurgeryContainersDetails } from '@web/controls';
