import { invokeNative, loadedThermometerDirectory } from '@web/foundation';

export interface ThermometerData {
  datetime: string;
  temperature: number;
  humidity: number;
}

export function readTemperature(): Promise<ThermometerData> {
  return invokeNative<ThermometerData>('get_temperature', { filePath: loadedThermometerDirectory });
}

/** Shortest decimal form with a point, whatever the interface language: 23.0 is "23", 23.5 is "23.5". */
export function readingText(value: number): string {
  return String(value);
}
