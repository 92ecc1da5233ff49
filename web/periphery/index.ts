// The one import point of the configuration, manual-label, compliance, support and demonstration screens.
export { configurationRoutes } from './routes';
export { ConfigurationScreen, profileText } from './screens/ConfigurationScreen';
export { kioskTypes, kioskTypeOf, assignCameras, type KioskType } from './components/kioskType';
export { useVideoDevices } from './components/useVideoDevices';
