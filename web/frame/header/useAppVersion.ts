import { invokeNative } from '@web/foundation';
import { useEffect, useState } from 'react';

export function readAppVersion(): Promise<string> {
  return invokeNative<string>('plugin:app|version');
}

export function useAppVersion(): string {
  const [version, setVersion] = useState('');
  useEffect(() => {
    let mounted = true;
    readAppVersion().then(
      (value) => {
        if (mounted && value !== undefined && value !== null) setVersion(String(value));
      },
      () => undefined,
    );
    return () => {
      mounted = false;
    };
  }, []);
  return version;
}
