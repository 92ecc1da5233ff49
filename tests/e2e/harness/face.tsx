// The face engine's detection and description, run apart, against the face package's own chain of
// the same steps, on the picture the test serves at /__face.jpg.
import { Box } from 'styled-system/jsx';
import * as faceapi from '@vladmandic/face-api';
import { useEffect, useState } from 'react';
import type { RouteObject } from 'react-router';
import { chooseBackend, detectorOptions, startFaceEngine } from '@web/signin/face/faceEngine';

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

type Nested = number | Nested[];

/** Flat values as nested arrays of `shape` (the library gives [] for any empty tensor). */
function nest(values: number[], shape: number[]): Nested[] {
  if (shape.length === 1) return values;
  const step = values.length / shape[0] || 0;
  return Array.from({ length: shape[0] }, (_, at) => nest(values.slice(at * step, (at + 1) * step), shape.slice(1)));
}

/** Joins nested arrays along `axis`, as the numeric library's join must. */
function joinNested(parts: Nested[][], axis: number): Nested[] {
  if (axis === 0) return parts.flat(1);
  return parts[0].map((_, index) =>
    joinNested(
      parts.map((part) => part[index] as Nested[]),
      axis - 1,
    ),
  );
}

export interface JoinCase {
  shapes: number[][];
  axis: number;
  dtype: 'float32' | 'int32' | 'bool';
}

/** Each case the page's backend joins, with what it gave and what it should give. */
function FaceJoin() {
  const [result, setResult] = useState<unknown>(null);
  useEffect(() => {
    void (async () => {
      const cases = JSON.parse(new URLSearchParams(location.search).get('cases') ?? '[]') as JoinCase[];
      const backend = await chooseBackend();
      const tf = faceapi.tf;
      const results = cases.map(({ shapes, axis, dtype }) =>
        tf.tidy(() => {
          const values = shapes.map((shape, input) =>
            Array.from({ length: shape.reduce((product, dim) => product * dim, 1) }, (_, at) =>
              // The library reads booleans back as 1 and 0.
              dtype === 'bool' ? Number((at + input) % 3 === 0) : input * 1000 + at,
            ),
          );
          const joined = tf.concat(
            values.map((flat, input) => tf.tensor(flat, shapes[input], dtype)),
            axis,
          );
          const depth = axis < 0 ? axis + shapes[0].length : axis;
          return {
            shape: joined.shape,
            got: joined.arraySync(),
            want: joinNested(
              values.map((flat, input) => nest(flat, shapes[input])),
              depth,
            ),
          };
        }),
      );
      setResult({ backend, results });
    })().catch((error: unknown) => setResult({ error: String(error) }));
  }, []);
  return (
    <Box data-harness>
      <pre data-json="join">{JSON.stringify(result)}</pre>
    </Box>
  );
}

export const faceHarnessRoutes: RouteObject[] = [
  { path: '/face-steps', element: <FaceSteps /> },
  { path: '/face-join', element: <FaceJoin /> },
];
