// One weighing: probe, first read (shown no sooner than `minInterval`), removal check, tare.
import { useCallback, useEffect, useRef, useState } from 'react';
import { readingOf, scaleExchange } from './scaleExchange';
import { isWithinTolerance } from './tolerance';

/** The removal check reads the scale this often while the load is still on it. */
export const REMOVAL_POLL_MS = 1500;

export interface ScaleOptions {
  scalePrecision: number;
  needToRemove?: boolean;
  minInterval?: number;
  onWeight?: (reading: number) => void;
  onTare?: () => void;
  onWeightFinish?: () => void;
}

export interface ScaleState {
  weight: number;
  isLoading: boolean;
  isWeightFinished: boolean;
  needToPlaceOnScale: boolean;
  needToTare: boolean;
  wasTared: boolean;
  hasScaleError: boolean;
  /** The host's text when the last tare failed; the tare can be tried again. */
  tareError: string | undefined;
}

export interface Scale extends ScaleState {
  scalePrecision: number;
  handleFetchWeight: () => Promise<void>;
  handleRemoveFromScale: () => void;
  handleTare: () => Promise<void>;
  handleResetTare: () => Promise<void>;
  clearTareError: () => void;
}

const sleep = (ms: number) => new Promise<void>((resolve) => setTimeout(resolve, ms));

export function useScale({
  scalePrecision,
  needToRemove = false,
  minInterval,
  onWeight,
  onTare,
  onWeightFinish,
}: ScaleOptions): Scale {
  const [weight, setWeight] = useState(0);
  const [isLoading, setIsLoading] = useState(false);
  const [isWeightFinished, setIsWeightFinished] = useState(false);
  const [needToPlaceOnScale, setNeedToPlaceOnScale] = useState(false);
  const [needToTare, setNeedToTare] = useState(false);
  const [wasTared, setWasTared] = useState(false);
  const [hasScaleError, setHasScaleError] = useState(false);
  const [tareError, setTareError] = useState<string>();
  const [removalRun, setRemovalRun] = useState(0);

  const callbacks = useRef({ onWeight, onTare, onWeightFinish });
  callbacks.current = { onWeight, onTare, onWeightFinish };
  const alive = useRef(true);
  const started = useRef(false);
  const finishedOnce = useRef(false);

  const handleFetchWeight = useCallback(async () => {
    setIsLoading(true);
    setHasScaleError(false);
    const startedAt = Date.now();
    let reading: number;
    try {
      reading = readingOf(await scaleExchange('get_scale_weight', { checkRemoved: false }));
    } catch {
      if (!alive.current) return;
      setIsLoading(false);
      setHasScaleError(true);
      return;
    }
    const rest = minInterval === undefined ? 0 : minInterval - (Date.now() - startedAt);
    if (reading !== 0 && rest > 0) await sleep(rest);
    if (!alive.current) return;
    setIsLoading(false);
    if (reading < 0) {
      setNeedToTare(true);
      return;
    }
    if (reading === 0) {
      setNeedToPlaceOnScale(true);
      callbacks.current.onWeight?.(0);
      return;
    }
    setWeight(reading);
    callbacks.current.onWeight?.(reading);
  }, [minInterval]);

  useEffect(() => {
    alive.current = true;
    // Once per weighing, also when effects run twice.
    if (!started.current) {
      started.current = true;
      scaleExchange('is_scale_port_available').then(
        () => (alive.current ? handleFetchWeight() : undefined),
        () => {
          if (alive.current) setHasScaleError(true);
        },
      );
    }
    return () => {
      alive.current = false;
    };
  }, [handleFetchWeight]);

  const handleRemoveFromScale = useCallback(() => setRemovalRun((run) => run + 1), []);

  // Removal check: reads every 1.5 s, never two at once, until the load is off the scale.
  const removing = weight > 0 && !needToTare && !isWeightFinished && (needToRemove || removalRun > 0);
  useEffect(() => {
    if (!removing) return;
    let stopped = false;
    let timer: ReturnType<typeof setTimeout>;
    const near = (value: number, target: number) => isWithinTolerance(target, value, scalePrecision);
    const tick = () => {
      const startedAt = Date.now();
      const next = () => {
        if (!stopped) timer = setTimeout(tick, Math.max(0, REMOVAL_POLL_MS - (Date.now() - startedAt)));
      };
      setIsLoading(true);
      scaleExchange('get_scale_weight', { checkRemoved: true })
        .then(readingOf)
        .then(
          (reading) => {
            if (stopped) return;
            if (near(reading, weight)) return next();
            // The load is off: the scale reads near zero, or near minus the load if it zeroed itself.
            const good = near(reading, 0) || near(reading, -weight);
            setNeedToTare(!good);
            setIsWeightFinished(good);
            setIsLoading(false);
            if (good && !finishedOnce.current) {
              finishedOnce.current = true;
              callbacks.current.onWeightFinish?.();
            }
          },
          () => next(),
        );
    };
    timer = setTimeout(tick, REMOVAL_POLL_MS);
    return () => {
      stopped = true;
      clearTimeout(timer);
    };
  }, [removing, weight, scalePrecision]);

  const handleTare = useCallback(async () => {
    setIsLoading(true);
    setTareError(undefined);
    try {
      await scaleExchange('tare_scale');
    } catch (error) {
      if (!alive.current) return;
      setIsLoading(false);
      setTareError(typeof error === 'string' ? error : String((error as Error)?.message ?? error));
      return;
    }
    if (!alive.current) return;
    setIsLoading(false);
    setWasTared(true);
    setWeight(0);
    callbacks.current.onTare?.();
  }, []);

  const handleResetTare = useCallback(async () => {
    setNeedToTare(false);
    setWasTared(false);
    await handleFetchWeight();
  }, [handleFetchWeight]);

  const clearTareError = useCallback(() => setTareError(undefined), []);

  return {
    weight,
    isLoading,
    isWeightFinished,
    needToPlaceOnScale,
    needToTare,
    wasTared,
    hasScaleError,
    tareError,
    scalePrecision,
    handleFetchWeight,
    handleRemoveFromScale,
    handleTare,
    handleResetTare,
    clearTareError,
  };
}
