import { describe, expect, it } from 'vitest';
import { faceHintKey, faceOutcome, type FaceOutcome } from './faceRules';
import { cameraConstraints } from './FacePanel';

const picture = { width: 100, height: 100 };
const face = (area: number, score = 0.9) => ({ box: { width: area, height: 1 }, score });

describe('acceptance of the best face', () => {
  it.each<[string, ReturnType<typeof face> | undefined, FaceOutcome]>([
    ['no face', undefined, 'noFace'],
    ['10 % of the picture', face(1000), 'tooFar'],
    ['just under 12 %', face(1199), 'tooFar'],
    ['exactly 12 %', face(1200), 'holdStill'],
    ['20 %', face(2000), 'holdStill'],
    ['exactly 30 %', face(3000), 'holdStill'],
    ['just over 30 %', face(3001), 'tooClose'],
    ['35 %', face(3500), 'tooClose'],
    ['20 % with a low score', face(2000, 0.49), 'faceNotDetected'],
    ['20 % at the lowest score', face(2000, 0.5), 'holdStill'],
    ['a far face with a low score', face(1000, 0.1), 'tooFar'],
  ])('%s: %s', (_name, found, outcome) => {
    expect(faceOutcome(found, picture)).toBe(outcome);
  });

  it('measures the ratio in the picture’s own pixels', () => {
    expect(faceOutcome({ box: { width: 300, height: 300 }, score: 0.9 }, { width: 768, height: 768 })).toBe(
      'holdStill',
    );
    expect(faceOutcome({ box: { width: 300, height: 300 }, score: 0.9 }, { width: 1920, height: 1080 })).toBe('tooFar');
  });
});

describe('hints', () => {
  it.each<[FaceOutcome, boolean, string | undefined]>([
    ['noFace', true, 'auth:scanInstructions:frameFace'],
    ['noFace', false, undefined],
    ['tooFar', false, 'auth:scanInstructions:tooFar'],
    ['tooClose', true, 'auth:scanInstructions:tooClose'],
    ['faceNotDetected', true, 'auth:scanInstructions:faceNotDetected'],
    ['holdStill', false, 'auth:scanInstructions:holdStill'],
  ])('%s with default hint %s: %s', (outcome, showDefault, key) => {
    expect(faceHintKey(outcome, showDefault)).toBe(key);
  });
});

describe('login camera', () => {
  it('asks for exactly the configured device, else the one facing the user; 768 wide, square', () => {
    expect(cameraConstraints('cam-7')).toEqual({ width: 768, aspectRatio: 1, deviceId: { exact: 'cam-7' } });
    expect(cameraConstraints(undefined)).toEqual({ width: 768, aspectRatio: 1, facingMode: 'user' });
  });
});
