// The one import point of the configuration, manual-label, compliance, support and demonstration screens.
export { configurationRoutes, manualLabelRoutes } from './routes';
export { ConfigurationScreen, profileText } from './screens/ConfigurationScreen';
export { kioskTypes, kioskTypeOf, assignCameras, type KioskType } from './components/kioskType';
export { useVideoDevices } from './components/useVideoDevices';
export { ManualLabelScreen, MANUAL_LABEL_PRINT_DELAY_MS } from './screens/ManualLabelScreen';
export { ManualLabelPrint } from './components/ManualLabelPrint';
export {
  CreateManualLabelDocument,
  useCreateManualLabel,
  manualLabelInput,
  type ManualLabel,
} from './api/createManualLabel';
export { ManualLabelEntitiesDocument } from './api/manualLabelEntities';
