// The face package is large: its chunk is fetched when a face screen first opens, and the backend,
// the models and the warm-up are done once per page, not at every visit.
import type { FaceEngine } from './faceEngine';

export type { FaceEngine };

let faceModule: Promise<typeof import('./faceEngine')> | undefined;
let engine: Promise<FaceEngine> | undefined;

const face = () => (faceModule ??= import('./faceEngine'));

/** The numeric backend the passes run on, known before the models have loaded. */
export function faceBackend(): Promise<string> {
  return face().then((module) => module.chooseBackend());
}

export function loadFaceEngine(): Promise<FaceEngine> {
  engine ??= face()
    .then((module) => module.startFaceEngine())
    .catch((error: unknown) => {
      // A failed load is tried again by the next face screen.
      engine = undefined;
      throw error;
    });
  return engine;
}
