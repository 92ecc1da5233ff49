// The WebAssembly backend joins tensors along an axis by copying one row of each input at a time,
// each through a new typed-array view. The models' colour normalisation joins three one-channel
// planes along the last axis, where a row is a single number: at the detector's input size that is
// half a million views per pass, more time than all of the detector's layers (three quarters of a
// pass in WebKitGTK). Rows that short are copied number by number instead; the backend's own
// kernel keeps every other case.

type Numbers = Float32Array | Int32Array | Uint8Array;

interface TensorInfoLike {
  shape: number[];
  dtype: string;
}

interface BackendLike {
  makeOutput(shape: number[], dtype: string): TensorInfoLike;
  typedArrayFromHeap(tensor: TensorInfoLike): Numbers;
}

interface ConcatArgs {
  inputs: TensorInfoLike[];
  backend: unknown;
  attrs: Record<string, unknown>;
}

type KernelFunc = (args: ConcatArgs) => unknown;

/** The parts of the numeric library's kernel registry used to swap the kernel. */
interface KernelConfig {
  kernelName: string;
  backendName: string;
  kernelFunc: KernelFunc;
}

export interface KernelRegistry {
  getKernel(kernelName: string, backendName: string): KernelConfig | undefined;
  unregisterKernel(kernelName: string, backendName: string): void;
  registerKernel(config: KernelConfig): void;
}

// Below this many numbers per row a plain loop beats a view and a block copy.
const SHORT_ROW = 16;

const size = (shape: number[]) => shape.reduce((product, dim) => product * dim, 1);

/**
 * Copies `rows` rows of each input in turn into `out`: row r of input i is `rowLengths[i]` numbers
 * at `r * rowLengths[i]`, and lands after row r of the inputs before it.
 */
function joinRows(inputs: ArrayLike<number>[], rowLengths: number[], rows: number, out: Numbers) {
  let at = 0;
  for (let row = 0; row < rows; row++) {
    for (let input = 0; input < inputs.length; input++) {
      const values = inputs[input];
      const length = rowLengths[input];
      for (let from = row * length, end = from + length; from < end; from++) out[at++] = values[from];
    }
  }
}

/**
 * The backend's kernel with short rows joined by `joinRows`. Anything unusual (strings, empty or
 * mismatched inputs, long rows) goes to the backend's kernel, which also reports the errors.
 */
function withShortRowJoin(original: KernelFunc): KernelFunc {
  return (args) => {
    const { inputs } = args;
    const backend = args.backend as BackendLike;
    const first = inputs[0];
    if (!first || inputs.length < 2 || first.dtype === 'string') return original(args);
    const rank = first.shape.length;
    const requested = Array.isArray(args.attrs.axis) ? (args.attrs.axis[0] as unknown) : args.attrs.axis;
    if (typeof requested !== 'number' || !Number.isInteger(requested) || requested < -rank || requested >= rank)
      return original(args);
    const axis = requested < 0 ? requested + rank : requested;
    const alike = inputs.every(
      (input) =>
        input.dtype === first.dtype &&
        input.shape.length === rank &&
        input.shape.every((dim, index) => index === axis || dim === first.shape[index]) &&
        size(input.shape) > 0,
    );
    if (!alike) return original(args);
    const rowLengths = inputs.map((input) => size(input.shape.slice(axis)));
    if (Math.max(...rowLengths) > SHORT_ROW) return original(args);
    const shape = [...first.shape];
    shape[axis] = inputs.reduce((sum, input) => sum + input.shape[axis], 0);
    const output = backend.makeOutput(shape, first.dtype);
    joinRows(
      inputs.map((input) => backend.typedArrayFromHeap(input)),
      rowLengths,
      size(first.shape.slice(0, axis)),
      backend.typedArrayFromHeap(output),
    );
    return output;
  };
}

const installed = new WeakSet<KernelFunc>();

/** Puts the short-row join in place of `backendName`'s kernel, once; the kernel stays if that fails. */
export function installShortRowJoin(registry: KernelRegistry, backendName: string) {
  const kernel = registry.getKernel('Concat', backendName);
  if (!kernel || installed.has(kernel.kernelFunc)) return;
  const kernelFunc = withShortRowJoin(kernel.kernelFunc);
  try {
    registry.unregisterKernel('Concat', backendName);
    registry.registerKernel({ ...kernel, kernelFunc });
    installed.add(kernelFunc);
  } catch (error) {
    console.warn('The short-row join could not be put in place:', error);
    if (!registry.getKernel('Concat', backendName)) registry.registerKernel(kernel);
  }
}
