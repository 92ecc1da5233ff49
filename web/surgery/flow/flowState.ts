// Shared with the stock screens through the controls.
export {
  SURGERY_FIELD,
  surgeryFlowSchema,
  entityKey,
  isKitMaterial,
  useSurgeryFlowField,
  useFlowParams,
  type SurgeryFlowState,
} from '@web/controls';
