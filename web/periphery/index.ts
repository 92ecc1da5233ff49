// The one import point of the configuration, manual-label, compliance, support and demonstration screens.
export { configurationRoutes, manualLabelRoutes, complianceRoutes, supportRoutes, demonstrationRoutes } from './routes';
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
export { ComplianceScreen } from './screens/ComplianceScreen';
export { ComplianceAccordion, complianceEntries, type ComplianceEntry } from './components/ComplianceAccordion';
export * from './screens/support';
export * from './screens/marbeck';
