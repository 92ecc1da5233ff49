import { act, fireEvent, renderHook, screen, waitFor } from '@testing-library/react';
import { forwardRef, useEffect, useImperativeHandle, useRef } from 'react';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { renderPage, setUpPageServer } from '@web/testing';
import { CameraCapture, type CameraCaptureHandle } from './CameraCapture';
import { useCameraCapture } from './useCameraCapture';
import { sliderToZoomRatio } from './zoom';

setUpPageServer();

// The camera is the device's: a stand-in that runs at once and hands out one still picture.
vi.mock('react-webcam', () => ({
  default: forwardRef<{ getScreenshot: () => string }, { onUserMedia?: () => void }>(function StandInCamera(
    { onUserMedia },
    ref,
  ) {
    useImperativeHandle(ref, () => ({ getScreenshot: () => 'data:image/jpeg;base64,AA' }));
    useEffect(() => onUserMedia?.(), [onUserMedia]);
    return <video data-stand-in-camera />;
  }),
}));

describe('zoom slider', () => {
  it.each([
    [1, 1],
    [1.25, 1.75],
    [1.5, 2.5],
    [2.25, 3.75],
    [3, 5],
  ])('slider %f gives the zoom ratio %f', (slider, ratio) => {
    expect(sliderToZoomRatio(slider)).toBeCloseTo(ratio, 10);
  });
});

const camera = (deviceId: string) =>
  ({ kind: 'videoinput', deviceId, label: deviceId, groupId: '' }) as MediaDeviceInfo;

function withDevices(list: () => Promise<MediaDeviceInfo[]>) {
  Object.defineProperty(navigator, 'mediaDevices', { configurable: true, value: { enumerateDevices: list } });
}

afterEach(() => {
  Object.defineProperty(navigator, 'mediaDevices', { configurable: true, value: undefined });
  vi.restoreAllMocks();
});

describe('choosing the camera', () => {
  it('takes the sensor camera of the settings, else the first, and switching cycles through them', async () => {
    withDevices(async () => [
      camera('front'),
      { kind: 'audioinput', deviceId: 'mic' } as MediaDeviceInfo,
      camera('sensor'),
    ]);
    const { result } = renderHook(() => useCameraCapture('sensor'));
    await waitFor(() => expect(result.current.deviceId).toBe('sensor'));
    expect(result.current.devices.map((device) => device.deviceId)).toEqual(['front', 'sensor']);
    act(() => result.current.setIsLoading(false));
    act(() => result.current.switchCamera());
    expect(result.current.deviceId).toBe('front');
    expect(result.current.isLoading).toBe(true);
    act(() => result.current.switchCamera());
    expect(result.current.deviceId).toBe('sensor');

    const fallback = renderHook(() => useCameraCapture('unknown'));
    await waitFor(() => expect(fallback.result.current.deviceId).toBe('front'));
  });

  it('a failed listing is logged and puts the camera in its error state', async () => {
    const logged = vi.spyOn(console, 'error').mockImplementation(() => undefined);
    withDevices(() => Promise.reject(new Error('denied')));
    const { result } = renderHook(() => useCameraCapture(undefined));
    await waitFor(() => expect(result.current.cameraError).toBeInstanceOf(Error));
    expect((result.current.cameraError as Error).message).toBe('Failed to access camera devices.');
    expect(logged).toHaveBeenCalledWith('Error getting cameras:', expect.any(Error));
  });

  it('before the list is known it asks for the sensor camera, else the one facing the user', () => {
    withDevices(() => new Promise(() => undefined));
    expect(renderHook(() => useCameraCapture('sensor')).result.current.videoConstraints).toEqual({
      deviceId: 'sensor',
    });
    expect(renderHook(() => useCameraCapture(undefined)).result.current.videoConstraints).toEqual({
      facingMode: 'user',
    });
  });

  it('a countdown in progress ignores further capture requests', () => {
    vi.useFakeTimers();
    withDevices(() => new Promise(() => undefined));
    const { result } = renderHook(() => useCameraCapture(undefined));
    act(() => result.current.handleCapture());
    act(() => vi.advanceTimersByTime(1000));
    expect(result.current.count).toBe(2);
    act(() => result.current.handleCapture());
    expect(result.current.count).toBe(2);
    act(() => vi.advanceTimersByTime(1000));
    expect(result.current.count).toBe(1);
    act(() => vi.advanceTimersByTime(1000));
    expect(result.current.isTimerActive).toBe(false);
    expect(result.current.count).toBe(3);
    vi.useRealTimers();
  });
});

describe('the crop dialog', () => {
  it('cannot be saved before the cropper has cut a picture, and keeps its picture meanwhile', async () => {
    withDevices(() => new Promise(() => undefined));
    const finished = vi.fn();
    function Capture() {
      const camera = useRef<CameraCaptureHandle>(null);
      return (
        <>
          <button type="button" onClick={() => camera.current?.handleCapture()}>
            capture
          </button>
          <CameraCapture ref={camera} onFinishCrop={finished} />
        </>
      );
    }
    renderPage(<Capture />);
    vi.useFakeTimers();
    try {
      fireEvent.click(screen.getByRole('button', { name: 'capture' }));
      act(() => vi.advanceTimersByTime(3000));
    } finally {
      vi.useRealTimers();
    }
    // jsdom loads no pictures, so the cropper never cuts one.
    const save = await screen.findByRole('button', { name: 'Salvar' });
    expect(save).toBeDisabled();
    fireEvent.click(save);
    expect(finished).not.toHaveBeenCalled();
    expect(document.querySelector('[data-crop-dialog] img')).not.toBeNull();
  });
});
