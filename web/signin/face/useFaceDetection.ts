import { T } from '@web/foundation';
import { useCallback, useEffect, useRef, useState } from 'react';
import type Webcam from 'react-webcam';
import { faceHintKey, faceOutcome, type FaceDetectionResult, type FaceOutcome } from './faceRules';
import { loadFaceModels, type FaceApi } from './faceModels';

export interface FaceDetectionOptions {
  onFaceDetected?: (result: FaceDetectionResult) => void;
  shouldDetectFace?: boolean;
}

export function useFaceDetection({ onFaceDetected, shouldDetectFace = true }: FaceDetectionOptions) {
  const webcamRef = useRef<Webcam>(null);
  const [api, setApi] = useState<FaceApi>();
  const [isReady, setIsReady] = useState(false);
  const [outcome, setOutcome] = useState<FaceOutcome>('noFace');
  const running = useRef(false);
  const detecting = useRef(shouldDetectFace);
  detecting.current = shouldDetectFace;
  const report = useRef(onFaceDetected);
  report.current = onFaceDetected;

  useEffect(() => {
    let alive = true;
    loadFaceModels().then(
      (loaded) => alive && setApi(() => loaded),
      (error) => console.error('Face models could not be loaded:', error),
    );
    return () => {
      alive = false;
    };
  }, []);

  const detectOnce = useCallback(async (faces: FaceApi, isCurrent: () => boolean) => {
    const video = webcamRef.current?.video;
    if (!video || !video.videoWidth || !video.videoHeight) return;
    const found = await faces
      .detectSingleFace(video, new faces.TinyFaceDetectorOptions({ inputSize: 416, scoreThreshold: 0.5 }))
      .withFaceLandmarks()
      .withFaceDescriptor();
    if (!isCurrent()) return;
    const result = faceOutcome(found ? found.detection : undefined, {
      width: video.videoWidth,
      height: video.videoHeight,
    });
    if (result === 'holdStill' && found && detecting.current) {
      const imageBase64 = webcamRef.current?.getScreenshot() ?? '';
      report.current?.({ descriptor: Array.from(found.descriptor), imageBase64 });
    }
    setOutcome(result);
  }, []);

  useEffect(() => {
    if (!api || !isReady || !shouldDetectFace) return;
    let current = true;
    let frame = 0;
    const pass = async () => {
      if (!current) return;
      // One pass at a time: a frame that finds one still running only waits for the next.
      if (!running.current) {
        running.current = true;
        try {
          await detectOnce(api, () => current);
        } catch (error) {
          console.error('Face detection failed:', error);
        } finally {
          running.current = false;
        }
      }
      if (current) frame = requestAnimationFrame(() => void pass());
    };
    frame = requestAnimationFrame(() => void pass());
    return () => {
      current = false;
      cancelAnimationFrame(frame);
    };
  }, [api, isReady, shouldDetectFace, detectOnce]);

  const hint = useCallback(
    (showDefaultInstructions: boolean) => {
      const key = faceHintKey(outcome, showDefaultInstructions);
      return key ? T(key) : '';
    },
    [outcome],
  );

  return {
    webcamRef,
    isReady,
    isFaceDetected: outcome === 'holdStill',
    hint,
    /** Bound to the camera element's playing and emptied events. */
    onPlaying: () => setIsReady(true),
    onEmptied: () => setIsReady(false),
  };
}
