// Camera pictures for the fake capture device, cut from the sample photos the face package ships.
// Each is a square 768-pixel picture (the size the face panel asks for) written as a .y4m file.
import { execFileSync } from 'node:child_process';
import { existsSync, mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';

const samples = fileURLToPath(new URL('../../../node_modules/@vladmandic/face-api/demo/', import.meta.url));
const PAD = 1200;

// Face boxes as the small detector finds them in the full sample photos (x, y, width, height).
const faces = {
  // The only face in sample2: the person who enrols and signs in.
  enrolled: { sample: 'sample2.jpg', box: [1404, 178, 271, 252] },
  // Another person, from sample3.
  stranger: { sample: 'sample3.jpg', box: [994, 252, 333, 283] },
};

/**
 * A square around the face sized so the photo's face box covers `ratio` of the picture (the detector
 * finds a tighter box in the close-up, about three quarters of that);
 * the photo is padded with grey so a small face can still be centred.
 */
function faceCrop(face, ratio) {
  const [x, y, w, h] = face.box;
  const side = Math.round(Math.sqrt((w * h) / ratio));
  const left = Math.round(x + w / 2 - side / 2) + PAD;
  const top = Math.round(y + h / 2 - side / 2) + PAD;
  return `pad=iw+${2 * PAD}:ih+${2 * PAD}:${PAD}:${PAD}:color=gray,crop=${side}:${side}:${left}:${top},scale=768:768,setsar=1`;
}

let folder;

/** Builds (once per process) the named picture and returns the path of its .y4m file. */
export function faceVideo(name) {
  if (!folder) {
    const made = mkdtempSync(join(tmpdir(), 'velora-face-video-'));
    process.once('exit', () => rmSync(made, { recursive: true, force: true }));
    folder = made;
  }
  const file = join(folder, `${name}.y4m`);
  if (existsSync(file)) return file;
  if (name === 'farThenNobody') {
    // Two seconds of the face too far, then two seconds of nobody, looping.
    const [far, nobody] = [pictureOf('enrolledFar'), pictureOf('noFace')];
    const graph = `[0:v]${far[1]},format=yuv420p,fps=5[a];[1:v]${nobody[1]},format=yuv420p,fps=5[b];[a][b]concat=n=2:v=1[out]`;
    execFileSync('ffmpeg', [
      '-loglevel',
      'error',
      '-y',
      '-loop',
      '1',
      '-t',
      '2',
      '-i',
      far[0],
      '-loop',
      '1',
      '-t',
      '2',
      '-i',
      nobody[0],
      '-filter_complex',
      graph,
      '-map',
      '[out]',
      file,
    ]);
    return file;
  }
  const [input, filter] = pictureOf(name);
  execFileSync('ffmpeg', [
    '-loglevel',
    'error',
    '-y',
    '-loop',
    '1',
    '-i',
    input,
    '-vf',
    `${filter},format=yuv420p`,
    '-r',
    '5',
    '-frames:v',
    '2',
    file,
  ]);
  return file;
}

/** The named picture as one 768-pixel JPEG still (for benchmarks); returns its path. */
export function faceStill(name) {
  const file = join(dirname(faceVideo(name)), `${name}.jpg`);
  if (existsSync(file)) return file;
  const [input, filter] = pictureOf(name);
  execFileSync('ffmpeg', ['-loglevel', 'error', '-y', '-i', input, '-vf', filter, '-frames:v', '1', '-q:v', '2', file]);
  return file;
}

function pictureOf(name) {
  switch (name) {
    case 'enrolled':
      return [join(samples, faces.enrolled.sample), faceCrop(faces.enrolled, 0.25)];
    case 'enrolledFar':
      return [join(samples, faces.enrolled.sample), faceCrop(faces.enrolled, 0.06)];
    case 'enrolledClose':
      return [join(samples, faces.enrolled.sample), faceCrop(faces.enrolled, 1.0)];
    case 'stranger':
      return [join(samples, faces.stranger.sample), faceCrop(faces.stranger, 0.2)];
    case 'noFace':
      // The top-left corner of sample2: sofa and wall, nobody in it.
      return [join(samples, 'sample2.jpg'), 'crop=700:700:0:600,scale=768:768,setsar=1'];
    default:
      throw new Error(`no camera picture named ${name}`);
  }
}

/** Chromium flags that feed the fake camera from the named picture. */
export function cameraArgs(name) {
  return [
    '--use-fake-ui-for-media-stream',
    '--use-fake-device-for-media-stream',
    `--use-file-for-fake-video-capture=${faceVideo(name)}`,
  ];
}
