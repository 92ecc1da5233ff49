import { useCallback, useEffect, useRef, useState } from 'react';
import type Webcam from 'react-webcam';
import { loadedCameraSensor } from '@web/foundation';

export const COUNTDOWN_START = 3;
export const COUNTDOWN_STEP_MS = 1000;

export function useCameraCapture(cameraSensor: string | undefined = loadedCameraSensor) {
  const webcam = useRef<Webcam>(null);
  const [devices, setDevices] = useState<MediaDeviceInfo[]>([]);
  const [deviceIndex, setDeviceIndex] = useState(0);
  const [deviceId, setDeviceId] = useState<string>();
  const [isLoading, setIsLoading] = useState(true);
  const [cameraError, setCameraError] = useState<unknown>();
  const [isTimerActive, setIsTimerActive] = useState(false);
  const [count, setCount] = useState(COUNTDOWN_START);
  const [image, setImage] = useState<string>();
  const [croppedImage, setCroppedImage] = useState<string>();
  const [isCropOpen, setIsCropOpen] = useState(false);
  const timerActive = useRef(false);

  useEffect(() => {
    let active = true;
    // A browser without the media API counts as a failed listing.
    Promise.resolve()
      .then(() => navigator.mediaDevices.enumerateDevices())
      .then((all) => {
        if (!active) return;
        const inputs = all.filter((device) => device.kind === 'videoinput');
        setDevices(inputs);
        if (inputs.length === 0) return;
        const index = Math.max(
          0,
          inputs.findIndex((device) => device.deviceId === cameraSensor),
        );
        setDeviceIndex(index);
        setDeviceId(inputs[index].deviceId || undefined);
      })
      .catch((error: unknown) => {
        console.error('Error getting cameras:', error);
        if (active) setCameraError(new Error('Failed to access camera devices.'));
      });
    return () => {
      active = false;
    };
  }, [cameraSensor]);

  const switchCamera = useCallback(() => {
    if (devices.length < 2) return;
    const next = (deviceIndex + 1) % devices.length;
    setDeviceIndex(next);
    setDeviceId(devices[next].deviceId);
    setIsLoading(true);
  }, [devices, deviceIndex]);

  const handleCapture = useCallback(() => {
    if (timerActive.current) return;
    timerActive.current = true;
    setIsTimerActive(true);
    setCount(COUNTDOWN_START);
    let remaining = COUNTDOWN_START;
    const tick = () => {
      remaining -= 1;
      if (remaining > 0) {
        setCount(remaining);
        setTimeout(tick, COUNTDOWN_STEP_MS);
        return;
      }
      timerActive.current = false;
      setIsTimerActive(false);
      setCount(COUNTDOWN_START);
      const shot = webcam.current?.getScreenshot();
      if (shot) {
        setImage(shot);
        setIsCropOpen(true);
      }
    };
    setTimeout(tick, COUNTDOWN_STEP_MS);
  }, []);

  const videoConstraints: MediaTrackConstraints = deviceId
    ? { deviceId: { exact: deviceId } }
    : cameraSensor
      ? { deviceId: cameraSensor }
      : { facingMode: 'user' };

  return {
    webcam,
    devices,
    deviceIndex,
    deviceId,
    videoConstraints,
    isLoading,
    setIsLoading,
    cameraError,
    setCameraError,
    isTimerActive,
    count,
    image,
    setImage,
    croppedImage,
    setCroppedImage,
    isCropOpen,
    setIsCropOpen,
    switchCamera,
    handleCapture,
  };
}
