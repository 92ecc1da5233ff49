import { T } from '@web/foundation';
import { useCallback, useEffect, useRef, useState } from 'react';
import type Webcam from 'react-webcam';
import { faceHintKey, faceOutcome, type FaceDetectionResult, type FaceOutcome } from './faceRules';
import { faceBackend, loadFaceEngine, type FaceEngine } from './faceModels';

export interface FaceDetectionOptions {
  onFaceDetected?: (result: FaceDetectionResult) => void;
  shouldDetectFace?: boolean;
}

export type FaceModelsState = 'loading' | 'loaded' | 'failed';

export function useFaceDetection({ onFaceDetected, shouldDetectFace = true }: FaceDetectionOptions) {
  const webcamRef = useRef<Webcam>(null);
  const [engine, setEngine] = useState<FaceEngine>();
  const [models, setModels] = useState<FaceModelsState>('loading');
  const [backend, setBackend] = useState<string>();
  const [isReady, setIsReady] = useState(false);
  const [outcome, setOutcome] = useState<FaceOutcome>('noFace');
  // Finished passes, shown on the oval so that a check of the hint knows one has run.
  const [passes, setPasses] = useState(0);
  const running = useRef(false);
  const detecting = useRef(shouldDetectFace);
  detecting.current = shouldDetectFace;
  const report = useRef(onFaceDetected);
  report.current = onFaceDetected;

  useEffect(() => {
    let alive = true;
    faceBackend().then(
      (name) => alive && setBackend(name),
      () => undefined,
    );
    loadFaceEngine().then(
      (loaded) => {
        if (!alive) return;
        setEngine(loaded);
        setModels('loaded');
      },
      (error: unknown) => {
        console.error('Face models could not be loaded:', error);
        if (alive) setModels('failed');
      },
    );
    return () => {
      alive = false;
    };
  }, []);

  const detectOnce = useCallback(async (faces: FaceEngine, isCurrent: () => boolean) => {
    const video = webcamRef.current?.video;
    if (!video || !video.videoWidth || !video.videoHeight) return;
    const found = await faces.detect(video);
    if (!isCurrent()) return;
    let result = faceOutcome(found, { width: video.videoWidth, height: video.videoHeight });
    if (result === 'holdStill' && found && detecting.current) {
      const described = await faces.describe(video, found);
      if (!isCurrent()) return;
      // No landmarks or descriptor: nothing can be sent, so the oval must not say it is validating.
      if (!described) result = 'noFace';
      else if (detecting.current) {
        const imageBase64 = webcamRef.current?.getScreenshot() ?? '';
        report.current?.({ descriptor: Array.from(described.descriptor), imageBase64 });
      }
    }
    setOutcome(result);
    setPasses((count) => count + 1);
  }, []);

  useEffect(() => {
    if (!engine || !isReady || !shouldDetectFace) return;
    let current = true;
    let frame = 0;
    const pass = async () => {
      if (!current) return;
      // One pass at a time: a frame that finds one still running only waits for the next.
      if (!running.current) {
        running.current = true;
        try {
          await detectOnce(engine, () => current);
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
  }, [engine, isReady, shouldDetectFace, detectOnce]);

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
    models,
    backend,
    passes,
    /** Bound to the camera element's playing and emptied events. */
    onPlaying: () => setIsReady(true),
    onEmptied: () => setIsReady(false),
  };
}
