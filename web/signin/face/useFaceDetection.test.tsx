import { act, renderHook, waitFor } from '@testing-library/react';
import { afterEach, describe, expect, it, vi } from 'vitest';
import type { FaceEngine } from './faceModels';
import { useFaceDetection } from './useFaceDetection';

// The face facility is the platform's: a stand-in engine finds an accepted face (20 % of the picture).
const engine = {
  backend: 'stand-in',
  detect: vi.fn(async () => ({ box: { width: 20, height: 50 }, score: 0.9 })),
  describe: vi.fn(),
};
vi.mock('./faceModels', () => ({
  faceBackend: async () => 'stand-in',
  loadFaceEngine: async () => engine as unknown as FaceEngine,
}));

afterEach(() => vi.clearAllMocks());

function detecting() {
  const onFaceDetected = vi.fn();
  const view = renderHook(() => useFaceDetection({ onFaceDetected }));
  const camera = { video: { videoWidth: 100, videoHeight: 50 }, getScreenshot: () => 'data:image/webp;base64,AA' };
  (view.result.current.webcamRef as { current: unknown }).current = camera;
  act(() => view.result.current.onPlaying());
  return { ...view, onFaceDetected };
}

describe('an accepted face', () => {
  it('with its descriptor is reported and turns the oval green', async () => {
    engine.describe.mockResolvedValue({ descriptor: new Float32Array(128).fill(0.5) });
    const { result, onFaceDetected } = detecting();
    await waitFor(() => expect(onFaceDetected).toHaveBeenCalled());
    expect(onFaceDetected.mock.calls[0][0].descriptor).toHaveLength(128);
    await waitFor(() => expect(result.current.isFaceDetected).toBe(true));
    expect(result.current.hint(true)).toBe('Não se mexa, estamos validando as informações');
  });

  it('whose landmarks or descriptor come back empty is neither reported nor shown as validating', async () => {
    engine.describe.mockResolvedValue(undefined);
    const { result, onFaceDetected } = detecting();
    await waitFor(() => expect(result.current.passes).toBeGreaterThanOrEqual(2));
    expect(onFaceDetected).not.toHaveBeenCalled();
    expect(result.current.isFaceDetected).toBe(false);
    expect(result.current.hint(true)).toBe('Enquadre seu rosto até o círculo ficar verde');
  });
});
