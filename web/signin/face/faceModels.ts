// The face package is large: it is fetched only when a face screen opens.
export const FACE_MODELS_PATH = '/models';

export type FaceApi = typeof import('@vladmandic/face-api');

let facePackage: Promise<FaceApi> | undefined;

export function faceApi(): Promise<FaceApi> {
  facePackage ??= import('@vladmandic/face-api');
  return facePackage;
}

/** Detector, landmarks and recognition, one after the other. */
export async function loadFaceModels(): Promise<FaceApi> {
  const api = await faceApi();
  await api.nets.tinyFaceDetector.loadFromUri(FACE_MODELS_PATH);
  await api.nets.faceLandmark68Net.loadFromUri(FACE_MODELS_PATH);
  await api.nets.faceRecognitionNet.loadFromUri(FACE_MODELS_PATH);
  return api;
}
