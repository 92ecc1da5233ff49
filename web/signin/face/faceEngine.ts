// The face package with its numeric backend, models and one warm-up pass. This module is its own
// chunk (the package is large), fetched when a face screen first opens and kept for the page.
import * as faceapi from '@vladmandic/face-api';
import { installShortRowJoin, type KernelRegistry } from './joinKernel';

export const FACE_MODELS_PATH = '/models';
// The numeric backend's WebAssembly files, copied beside the models at build time.
export const FACE_WASM_PATH = '/wasm/';
// The detector's options: the small detector at input size 416, only faces scoring 0.5 or more.
export const DETECTOR_INPUT_SIZE = 416;
export const DETECTOR_SCORE_THRESHOLD = 0.5;

/** The parts of the bundled numeric library used here (the package's types leave them out). */
export interface NumericLibrary extends KernelRegistry {
  env(): { set(flag: string, value: unknown): void };
  setWasmPaths(prefix: string): void;
  setBackend(name: string): Promise<boolean>;
  removeBackend(name: string): void;
  getBackend(): string;
  ready(): Promise<void>;
}

/**
 * WebAssembly where it starts, else the library's own choice. Without a GPU the default (WebGL on
 * a software renderer) compiles hundreds of shaders in every new document before its first pass.
 */
export async function selectBackend(tf: NumericLibrary, wasmPath = FACE_WASM_PATH): Promise<string> {
  try {
    // Threads need a cross-origin isolated page, which the kiosk's page is not.
    tf.env().set('WASM_HAS_MULTITHREAD_SUPPORT', false);
    tf.setWasmPaths(wasmPath);
    if (await tf.setBackend('wasm')) {
      installShortRowJoin(tf, 'wasm');
      return tf.getBackend();
    }
  } catch (error) {
    console.warn('The WebAssembly backend cannot start:', error);
  }
  try {
    tf.removeBackend('wasm');
  } catch {
    // Not registered: nothing to leave out of the default choice.
  }
  await tf.ready();
  return tf.getBackend();
}

export function detectorOptions() {
  return new faceapi.TinyFaceDetectorOptions({
    inputSize: DETECTOR_INPUT_SIZE,
    scoreThreshold: DETECTOR_SCORE_THRESHOLD,
  });
}

/** The best face of a picture, its box and score, if any. */
export async function detectBestFace(input: faceapi.TNetInput): Promise<faceapi.FaceDetection | undefined> {
  return faceapi.detectSingleFace(input, detectorOptions());
}

/**
 * The landmarks and the descriptor of a face the detector found: the package's own steps after
 * detection. They are most of a pass, so they run only for a face that is accepted.
 */
export async function describeFace(input: faceapi.TNetInput, detection: faceapi.FaceDetection) {
  const found = Promise.resolve(faceapi.extendWithFaceDetection({}, detection));
  return new faceapi.DetectSingleFaceLandmarksTask(found, input, false).withFaceDescriptor();
}

/**
 * One pass of every model over a blank picture, so that the first camera pass is about as quick as
 * the next (the backend prepares each layer's weights at its first use).
 */
export async function warmUp(side: number) {
  const blank = document.createElement('canvas');
  blank.width = side;
  blank.height = side;
  const drawing = blank.getContext('2d');
  if (drawing) {
    drawing.fillStyle = '#808080';
    drawing.fillRect(0, 0, side, side);
  }
  await faceapi.detectSingleFace(blank, detectorOptions());
  // A blank picture has no face: the landmark and recognition models run on it directly.
  await faceapi.nets.faceLandmark68Net.detectLandmarks(blank);
  await faceapi.nets.faceRecognitionNet.computeFaceDescriptor(blank);
}

let backendChoice: Promise<string> | undefined;

const NUMERIC_MEMBERS = [
  'env',
  'setWasmPaths',
  'setBackend',
  'removeBackend',
  'getBackend',
  'ready',
  'getKernel',
  'unregisterKernel',
  'registerKernel',
];

/** The bundled numeric library, checked for the members used here that the package's types leave out. */
function isNumericLibrary(library: unknown): library is NumericLibrary {
  if (typeof library !== 'object' || library === null) return false;
  return NUMERIC_MEMBERS.every((member) => typeof Reflect.get(library, member) === 'function');
}

/** The backend the page's passes run on, chosen once per page: it cannot be set up again after it started. */
export function chooseBackend(): Promise<string> {
  const library: unknown = faceapi.tf;
  backendChoice ??= isNumericLibrary(library)
    ? selectBackend(library)
    : Promise.reject(new Error('The face package carries no numeric library'));
  return backendChoice;
}

export interface FaceEngine {
  backend: string;
  detect: typeof detectBestFace;
  describe: typeof describeFace;
}

/**
 * Backend, then the detector, landmark and recognition models one after the other, then a warm-up
 * on a picture of the camera's size (none with `warmSide` 0).
 */
export async function startFaceEngine(warmSide = 768): Promise<FaceEngine> {
  const backend = await chooseBackend();
  await faceapi.nets.tinyFaceDetector.loadFromUri(FACE_MODELS_PATH);
  await faceapi.nets.faceLandmark68Net.loadFromUri(FACE_MODELS_PATH);
  await faceapi.nets.faceRecognitionNet.loadFromUri(FACE_MODELS_PATH);
  if (warmSide > 0) {
    try {
      await warmUp(warmSide);
    } catch (error) {
      // Only the first pass is slower for it.
      console.warn('The face models could not be warmed up:', error);
    }
  }
  return { backend, detect: detectBestFace, describe: describeFace };
}
