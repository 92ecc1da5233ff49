// Shared with the stock screens through the controls.
export { SurgeryDocument, useSurgery, type SurgeryVariables } from '@web/controls';
