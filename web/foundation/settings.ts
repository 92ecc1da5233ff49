// Values read once from `quarn_config` while the script loads; a change takes effect at the next load.
import { getLocalSetting } from './native';

function text(key: string): string | undefined {
  const value = getLocalSetting(key);
  if (value === undefined || value === null || value === '') return undefined;
  return typeof value === 'string' ? value : String(value);
}

/** Location ids are numbers on the server; a numeric text is read as one. */
function identifier(key: string): number | string | undefined {
  const value = getLocalSetting(key);
  if (typeof value === 'number') return Number.isFinite(value) ? value : undefined;
  if (typeof value !== 'string' || value.trim() === '') return undefined;
  const number = Number(value);
  return Number.isFinite(number) ? number : value;
}

/** A positive finite number, from a number or a numeric text; anything else is the default. */
export function positiveNumber(value: unknown, fallback: number): number {
  const number =
    typeof value === 'number' ? value : typeof value === 'string' && value.trim() !== '' ? Number(value) : NaN;
  return Number.isFinite(number) && number > 0 ? number : fallback;
}

function precision(key: 'register' | 'inspection' | 'surgeryRoom', fallback: number): number {
  const group = getLocalSetting<Record<string, unknown>>('scalePrecision');
  const value = group && typeof group === 'object' ? group[key] : undefined;
  return positiveNumber(value, fallback);
}

export interface LoadedSettings {
  loadedName?: string;
  loadedEnvironment?: string;
  loadedScaleEnvironment?: string;
  loadedServerAddress?: string;
  loadedLocationId?: number | string;
  loadedCameraLogin?: string;
  loadedCameraSensor?: string;
  loadedThermometerDirectory?: string;
  loadedQrCodePrefix?: string;
  registerPrecision: number;
  inspectionPrecision: number;
  surgeryRoomPrecision: number;
  loadedClient?: string;
}

/** Reads the keys one by one, in the fixed order, each parsing the store anew. */
export function readLoadedSettings(): LoadedSettings {
  const loadedName = text('name');
  const loadedEnvironment = text('tauriEnvironment');
  const loadedScaleEnvironment = text('scaleEnvironment');
  const loadedServerAddress = text('serverAddress');
  const loadedLocationId = identifier('locationId');
  const loadedCameraLogin = text('cameraLogin');
  const loadedCameraSensor = text('cameraSensor');
  const loadedThermometerDirectory = text('thermometerDirectory');
  const loadedQrCodePrefix = text('qrCodePrefix');
  const registerPrecision = precision('register', 0.2);
  const inspectionPrecision = precision('inspection', 0.5);
  const surgeryRoomPrecision = precision('surgeryRoom', 0.5);
  const loadedClient = text('client');
  return {
    loadedName,
    loadedEnvironment,
    loadedScaleEnvironment,
    loadedServerAddress,
    loadedLocationId,
    loadedCameraLogin,
    loadedCameraSensor,
    loadedThermometerDirectory,
    loadedQrCodePrefix,
    registerPrecision,
    inspectionPrecision,
    surgeryRoomPrecision,
    loadedClient,
  };
}

const loaded = readLoadedSettings();

export const loadedName = loaded.loadedName;
export const loadedEnvironment = loaded.loadedEnvironment;
export const loadedScaleEnvironment = loaded.loadedScaleEnvironment;
export const loadedServerAddress = loaded.loadedServerAddress;
export const loadedLocationId = loaded.loadedLocationId;
export const loadedCameraLogin = loaded.loadedCameraLogin;
export const loadedCameraSensor = loaded.loadedCameraSensor;
export const loadedThermometerDirectory = loaded.loadedThermometerDirectory;
export const loadedQrCodePrefix = loaded.loadedQrCodePrefix;
export const registerPrecision = loaded.registerPrecision;
export const inspectionPrecision = loaded.inspectionPrecision;
export const surgeryRoomPrecision = loaded.surgeryRoomPrecision;
export const loadedClient = loaded.loadedClient;
