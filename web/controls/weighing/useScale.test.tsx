import { act, fireEvent, screen } from '@testing-library/react';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { deferred, installBridge, renderPage } from '@web/testing';
import { REMOVAL_POLL_MS, useScale, type ScaleOptions } from './useScale';
import { WeighingPanel } from './WeighingPanel';

function Probe(options: Partial<ScaleOptions>) {
  const scale = useScale({ scalePrecision: 0.5, ...options });
  const { handleFetchWeight, handleRemoveFromScale, handleTare, handleResetTare, clearTareError, ...state } = scale;
  return (
    <div>
      <pre data-state>{JSON.stringify(state)}</pre>
      <button onClick={() => void handleTare()}>tare</button>
    </div>
  );
}

const state = () => JSON.parse(document.querySelector('[data-state]')!.textContent!);
const settle = () => act(async () => vi.advanceTimersByTimeAsync(0));
const wait = (ms: number) => act(async () => vi.advanceTimersByTimeAsync(ms));

/** Scale replies in order; the last one repeats. A function reply may throw or wait. */
function scaleBridge(readings: (number | null | (() => unknown))[], removal: (number | (() => unknown))[] = []) {
  let exchanges = 0;
  let most = 0;
  const take = (list: unknown[]) => (list.length > 1 ? list.shift() : list[0]);
  const exchange = async (reply: unknown) => {
    exchanges++;
    most = Math.max(most, exchanges);
    try {
      return typeof reply === 'function' ? await (reply as () => unknown)() : reply;
    } finally {
      exchanges--;
    }
  };
  const bridge = installBridge({
    is_scale_port_available: () => exchange(false),
    get_scale_weight: (args) => exchange(take(args.checkRemoved ? removal : readings)),
    tare_scale: () => exchange(0),
  });
  return { bridge, mostAtOnce: () => most };
}

beforeEach(() => vi.useFakeTimers({ toFake: ['setTimeout', 'clearTimeout', 'setInterval', 'clearInterval', 'Date'] }));
afterEach(() => vi.useRealTimers());

describe('a weighing', () => {
  it('probes, then reads whatever the probe answers, and reports the reading', async () => {
    const { bridge } = scaleBridge([300]);
    const onWeight = vi.fn();
    renderPage(<Probe onWeight={onWeight} />);
    await settle();
    expect(bridge.calls.map((call) => call.cmd).filter((cmd) => cmd !== 'read_quarn_config')).toEqual([
      'is_scale_port_available',
      'get_scale_weight',
    ]);
    expect(bridge.callsOf('get_scale_weight')).toEqual([{ checkRemoved: false }]);
    expect(state()).toMatchObject({ weight: 300, isLoading: false, needToPlaceOnScale: false, hasScaleError: false });
    expect(onWeight).toHaveBeenCalledExactlyOnceWith(300);
  });

  it.each([
    ['0: the load must be placed', [0], { needToPlaceOnScale: true, weight: 0 }, [0]],
    ['a negative reading: a tare, no reading reported', [-3.2], { needToTare: true, weight: 0 }, []],
    ['no finite value: the scale is not reachable', [null], { hasScaleError: true }, []],
    [
      'a rejected read: the scale is not reachable',
      [
        () => {
          throw 'Failed to open port.';
        },
      ],
      { hasScaleError: true, isLoading: false },
      [],
    ],
  ])('%s', async (_name, readings, expected, reported) => {
    scaleBridge(readings);
    const onWeight = vi.fn();
    renderPage(<Probe onWeight={onWeight} />);
    await settle();
    expect(state()).toMatchObject(expected);
    expect(onWeight.mock.calls.map(([reading]) => reading)).toEqual(reported);
  });

  it('a rejected probe is a connection error without any read', async () => {
    const bridge = installBridge({
      is_scale_port_available: () => Promise.reject('Failed to open port.'),
      get_scale_weight: () => 300,
    });
    renderPage(<WeighingPanel entity="Kit" scalePrecision={0.5} />);
    await settle();
    expect(bridge.callsOf('get_scale_weight')).toHaveLength(0);
    await settle();
    expect(screen.getByText('Erro no sensor')).toBeTruthy();
  });

  it('shows a reading no sooner than the minimum interval; an empty scale at once', async () => {
    scaleBridge([1000.4]);
    const onWeight = vi.fn();
    renderPage(<Probe minInterval={2000} onWeight={onWeight} />);
    await wait(1999);
    expect(onWeight).not.toHaveBeenCalled();
    expect(state().isLoading).toBe(true);
    await wait(1);
    expect(onWeight).toHaveBeenCalledWith(1000.4);

    scaleBridge([0]);
    const empty = vi.fn();
    renderPage(<Probe minInterval={2000} onWeight={empty} />);
    await settle();
    expect(empty).toHaveBeenCalledWith(0);
  });

  it.each([
    ['off the scale near 0', [1199.6, 1199.6, 0.4], true, 3],
    ['the scale zeroed itself with the load on it', [-1200.3], true, 1],
    ['a reading far from both: a tare is needed', [35], false, 1],
    [
      'a failed read is dropped and the next one follows',
      [
        () => {
          throw 'Operation timed out';
        },
        0,
      ],
      true,
      2,
    ],
  ])('removal of a 1200 load: %s', async (_name, removal, good, reads) => {
    const { bridge } = scaleBridge([1200], removal);
    const onWeightFinish = vi.fn();
    renderPage(<Probe needToRemove onWeightFinish={onWeightFinish} />);
    await settle();
    for (let read = 1; read <= reads; read++) {
      await wait(REMOVAL_POLL_MS - 1);
      expect(bridge.callsOf('get_scale_weight').filter((args) => args.checkRemoved)).toHaveLength(read - 1);
      await wait(1);
      expect(bridge.callsOf('get_scale_weight').filter((args) => args.checkRemoved)).toHaveLength(read);
    }
    expect(state()).toMatchObject({ isWeightFinished: good, needToTare: !good, isLoading: false });
    expect(onWeightFinish).toHaveBeenCalledTimes(good ? 1 : 0);
    // Polling ended.
    await wait(REMOVAL_POLL_MS * 3);
    expect(bridge.callsOf('get_scale_weight').filter((args) => args.checkRemoved)).toHaveLength(reads);
  });

  it('a slow removal read is never overlapped by the next one', async () => {
    const slow = deferred<number>();
    const { bridge, mostAtOnce } = scaleBridge([1200], [() => slow.promise, 0]);
    renderPage(<Probe needToRemove />);
    await settle();
    await wait(REMOVAL_POLL_MS * 4);
    expect(bridge.callsOf('get_scale_weight').filter((args) => args.checkRemoved)).toHaveLength(1);
    slow.resolve(1200);
    await wait(REMOVAL_POLL_MS);
    expect(state().isWeightFinished).toBe(true);
    expect(mostAtOnce()).toBe(1);
  });

  it('a weighing that goes away stops polling and ignores late answers', async () => {
    const late = deferred<number>();
    const { bridge } = scaleBridge([1200], [() => late.promise]);
    const onWeightFinish = vi.fn();
    const view = renderPage(<Probe needToRemove onWeightFinish={onWeightFinish} />);
    await settle();
    await wait(REMOVAL_POLL_MS);
    view.unmount();
    late.resolve(0);
    await wait(REMOVAL_POLL_MS * 3);
    expect(onWeightFinish).not.toHaveBeenCalled();
    expect(bridge.callsOf('get_scale_weight').filter((args) => args.checkRemoved)).toHaveLength(1);
  });
});

describe('the tare', () => {
  it('a negative reading opens the tare dialog; the tare and OK read again', async () => {
    const { bridge } = scaleBridge([-3.2, 0]);
    const onTare = vi.fn();
    renderPage(<WeighingPanel entity="Kit" scalePrecision={0.5} onTare={onTare} placeOnScaleTitle="Coloque" />);
    await settle();
    await settle();
    expect(screen.getByText('Há divergências entre as leituras')).toBeTruthy();
    fireEvent.click(screen.getByRole('button', { name: 'Tarar' }));
    await settle();
    expect(bridge.callsOf('tare_scale')).toHaveLength(1);
    expect(onTare).toHaveBeenCalledOnce();
    await settle();
    expect(screen.getByText('Bom Trabalho')).toBeTruthy();
    fireEvent.click(screen.getByRole('button', { name: 'OK' }));
    await settle();
    expect(bridge.callsOf('get_scale_weight')).toHaveLength(2);
    await settle();
    expect(screen.getByText('Coloque')).toBeTruthy();
  });

  it('a failed tare shows an error and goes back to the tare, which can be tried again', async () => {
    let tares = 0;
    installBridge({
      is_scale_port_available: () => true,
      get_scale_weight: () => -1,
      tare_scale: () => (++tares === 1 ? Promise.reject('Failed to open port.') : 0),
    });
    renderPage(<WeighingPanel entity="Kit" scalePrecision={0.5} />);
    await settle();
    fireEvent.click(screen.getByRole('button', { name: 'Tarar' }));
    await settle();
    await settle();
    expect(screen.getByText('Erro no sensor')).toBeTruthy();
    fireEvent.click(screen.getByRole('button', { name: 'Voltar' }));
    await settle();
    fireEvent.click(screen.getByRole('button', { name: 'Tarar' }));
    await settle();
    expect(tares).toBe(2);
    await settle();
    expect(screen.getByText('Bom Trabalho')).toBeTruthy();
  });
});
