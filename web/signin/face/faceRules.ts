// Acceptance of the best face of a camera picture, and the hint each outcome shows.
export const minFaceScore = 0.5;
export const minFaceRatio = 0.12;
export const maxFaceRatio = 0.3;
export const maxFaceLoginRetries = 20;
export const FAILED_FACE_LOGIN_PAUSE_MS = 250;

export enum FaceCaptureType {
  LOGIN = 0,
  REGISTER = 1,
}

export type FaceOutcome = 'noFace' | 'tooFar' | 'tooClose' | 'faceNotDetected' | 'holdStill';

export interface FoundFace {
  box: { width: number; height: number };
  score: number;
}

export interface FaceDetectionResult {
  descriptor: number[];
  imageBase64: string;
}

/** The outcome for the best face found (or none) in a picture of the given size. */
export function faceOutcome(face: FoundFace | undefined, picture: { width: number; height: number }): FaceOutcome {
  if (!face) return 'noFace';
  const ratio = (face.box.width * face.box.height) / (picture.width * picture.height);
  if (!(ratio >= minFaceRatio)) return 'tooFar';
  if (ratio > maxFaceRatio) return 'tooClose';
  if (face.score < minFaceScore) return 'faceNotDetected';
  return 'holdStill';
}

/** The hint's key; none when no face was found and no default hint is wanted. */
export function faceHintKey(outcome: FaceOutcome, showDefaultInstructions: boolean): string | undefined {
  if (outcome === 'noFace') return showDefaultInstructions ? 'auth:scanInstructions:frameFace' : undefined;
  return `auth:scanInstructions:${outcome}`;
}
