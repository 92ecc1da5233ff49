// A pass detects first and describes only an accepted face; the two steps must give the descriptor
// the package's single chain gives, or enrolled faces would stop matching.
import { readFileSync } from 'node:fs';
import { faceStill } from '../support/face-video.mjs';
import { expect, test } from '../controls/harness';

interface Steps {
  error?: string;
  backend?: string;
  chained: { score: number; descriptor: number[] } | null;
  apart: { score: number; descriptor: number[] } | null;
}

test('detection and description run apart give the descriptor of the one chain', async ({ page, harness }) => {
  test.slow();
  await page.route('**/__face.jpg', (route) =>
    route.fulfill({ contentType: 'image/jpeg', body: readFileSync(faceStill('enrolled')) }),
  );
  await harness.open('/face-steps');
  await expect.poll(() => harness.json<Steps | null>('face'), { timeout: 60_000 }).not.toBeNull();
  const steps = (await harness.json<Steps>('face'))!;
  expect(steps.error).toBeUndefined();
  expect(steps.backend).toBe('wasm');
  expect(steps.chained).not.toBeNull();
  expect(steps.apart!.score).toBe(steps.chained!.score);
  expect(steps.apart!.descriptor).toHaveLength(128);
  expect(steps.apart!.descriptor).toEqual(steps.chained!.descriptor);
});
