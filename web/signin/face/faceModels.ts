// The face package is large: its chunk is fetched when a face screen first opens, and the backend,
// the models and the warm-up are done once per page, not at every visit.
import type { FaceEngine } from './faceEngine';

export type { FaceEngine };

let engine: Promise<FaceEngine> | undefined;

export function loadFaceEngine(): Promise<FaceEngine> {
  engine ??= import('./faceEngine')
    .then((face) => face.startFaceEngine())
    .catch((error: unknown) => {
      // A failed load is tried again by the next face screen.
      engine = undefined;
      throw error;
    });
  return engine;
}
