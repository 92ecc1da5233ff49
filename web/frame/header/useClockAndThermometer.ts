import { formatNow } from '@web/foundation';
import { useEffect, useState } from 'react';
import { readTemperature, type ThermometerData } from './thermometer';

const CLOCK_PERIOD_MS = 1000;
const THERMOMETER_PERIOD_MS = 60_000;

function isReading(value: unknown): value is ThermometerData {
  if (typeof value !== 'object' || value === null) return false;
  const { temperature, humidity } = value as Partial<ThermometerData>;
  return typeof temperature === 'number' && typeof humidity === 'number';
}

export function useClockAndThermometer(): { currentTime: string; thermometer?: ThermometerData } {
  const [currentTime, setCurrentTime] = useState(() => formatNow());
  const [thermometer, setThermometer] = useState<ThermometerData>();

  useEffect(() => {
    const timer = setInterval(() => setCurrentTime(formatNow()), CLOCK_PERIOD_MS);
    return () => clearInterval(timer);
  }, []);

  useEffect(() => {
    let mounted = true;
    // A failed read keeps the last reading; the header never reports it.
    const read = () =>
      readTemperature().then(
        (reading) => {
          if (mounted && isReading(reading)) setThermometer(reading);
        },
        () => undefined,
      );
    read();
    const timer = setInterval(read, THERMOMETER_PERIOD_MS);
    return () => {
      mounted = false;
      clearInterval(timer);
    };
  }, []);

  return { currentTime, thermometer };
}
