import { useCallback, useEffect, useState } from 'react';

async function permissionStatus(): Promise<PermissionStatus | undefined> {
  try {
    // Not every web view knows the camera permission's name; then access is simply asked for.
    return await navigator.permissions?.query({ name: 'camera' as PermissionName });
  } catch {
    return undefined;
  }
}

async function askForCamera(): Promise<void> {
  try {
    const stream = await navigator.mediaDevices.getUserMedia({ video: true, audio: false });
    // Only the permission was wanted: release the camera for the previews.
    for (const track of stream.getTracks()) track.stop();
  } catch (error) {
    console.error('Camera access refused:', error);
  }
}

async function videoInputs(): Promise<MediaDeviceInfo[]> {
  try {
    const devices = (await navigator.mediaDevices?.enumerateDevices()) ?? [];
    return devices.filter((device) => device.kind === 'videoinput');
  } catch (error) {
    console.error('Error listing cameras:', error);
    return [];
  }
}

/** The browser's video inputs in its own order (or reversed by the operator). */
export function useVideoDevices() {
  const [devices, setDevices] = useState<MediaDeviceInfo[]>([]);

  useEffect(() => {
    let current = true;
    let status: PermissionStatus | undefined;
    const list = async () => {
      const found = await videoInputs();
      if (current) setDevices(found);
    };
    const onChange = () => {
      if (status?.state === 'granted') void list();
    };
    void (async () => {
      status = await permissionStatus();
      if (!current) return;
      if (status?.state !== 'granted') await askForCamera();
      if (!current) return;
      await list();
      status?.addEventListener('change', onChange);
    })();
    return () => {
      current = false;
      status?.removeEventListener('change', onChange);
    };
  }, []);

  const invertDevices = useCallback(() => setDevices((list) => [...list].reverse()), []);
  return { devices, invertDevices };
}
