// The face engine's detection and description, run apart, against the face package's own chain of
// the same steps, on the picture the test serves at /__face.jpg.
import { Box } from '@chakra-ui/react';
import * as faceapi from '@vladmandic/face-api';
import { useEffect, useState } from 'react';
import type { RouteObject } from 'react-router';
import { detectorOptions, startFaceEngine } from '@web/signin/face/faceEngine';

function FaceSteps() {
  const [result, setResult] = useState<unknown>(null);
  useEffect(() => {
    void (async () => {
      const picture = new Image();
      picture.src = '/__face.jpg';
      await picture.decode();
      const engine = await startFaceEngine(0);
      const chained = await faceapi
        .detectSingleFace(picture, detectorOptions())
        .withFaceLandmarks()
        .withFaceDescriptor();
      const detection = await engine.detect(picture);
      const described = detection && (await engine.describe(picture, detection));
      setResult({
        backend: engine.backend,
        chained: chained ? { score: chained.detection.score, descriptor: Array.from(chained.descriptor) } : null,
        apart: described ? { score: detection.score, descriptor: Array.from(described.descriptor) } : null,
      });
    })().catch((error: unknown) => setResult({ error: String(error) }));
  }, []);
  return (
    <Box data-harness>
      <pre data-json="face">{JSON.stringify(result)}</pre>
    </Box>
  );
}

export const faceHarnessRoutes: RouteObject[] = [{ path: '/face-steps', element: <FaceSteps /> }];
