// Shared with the stock screens through the controls.
export { SurgeryMaterialReader, type SurgeryMaterialReaderProps } from '@web/controls';
