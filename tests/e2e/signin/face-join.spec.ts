// The face models' backend joins tensors with a kernel of the page's own for short rows: every
// join must still give what joining the arrays gives, or the models would see a scrambled picture.
import { expect, test } from '../controls/harness';

interface Joined {
  error?: string;
  backend?: string;
  results: { shape: number[]; got: unknown; want: unknown }[];
}

const cases = [
  // The colour normalisation: three one-channel planes along the last axis.
  {
    shapes: [
      [1, 4, 5, 1],
      [1, 4, 5, 1],
      [1, 4, 5, 1],
    ],
    axis: 3,
    dtype: 'float32',
  },
  {
    shapes: [
      [2, 3, 2],
      [2, 3, 1],
    ],
    axis: -1,
    dtype: 'int32',
  },
  {
    shapes: [
      [2, 2],
      [2, 3],
    ],
    axis: 1,
    dtype: 'bool',
  },
  {
    shapes: [
      [3, 1, 2],
      [3, 2, 2],
    ],
    axis: 1,
    dtype: 'float32',
  },
  {
    shapes: [
      [2, 3],
      [1, 3],
    ],
    axis: 0,
    dtype: 'float32',
  },
  // Long rows and an empty input stay with the backend's own kernel.
  {
    shapes: [
      [2, 20],
      [2, 30],
    ],
    axis: 1,
    dtype: 'float32',
  },
  {
    shapes: [
      [2, 0],
      [2, 3],
    ],
    axis: 1,
    dtype: 'int32',
  },
];

test('the backend joins tensors along any axis as the arrays join', async ({ harness }) => {
  await harness.open(`/face-join?cases=${encodeURIComponent(JSON.stringify(cases))}`);
  await expect.poll(() => harness.json<Joined | null>('join'), { timeout: 30_000 }).not.toBeNull();
  const joined = (await harness.json<Joined>('join'))!;
  expect(joined.error).toBeUndefined();
  expect(joined.backend).toBe('wasm');
  expect(joined.results).toHaveLength(cases.length);
  joined.results.forEach(({ got, want }, index) => expect(got, JSON.stringify(cases[index])).toEqual(want));
});
