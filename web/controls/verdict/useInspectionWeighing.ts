// A kit's reading turned into a verdict, sent to the server, with the items that likely are missing.
import { useCallback, useEffect, useRef, useState } from 'react';
import { inspectionPrecision, type ServerError } from '@web/foundation';
import { compareWithTolerance, isWithinTolerance, roundToCents } from '../weighing/tolerance';
import type { MissingItem } from '../weighing/WeightResult';
import { useInspectKit, type InspectKitInput } from './api/inspectKit';

export interface WeighedKit {
  id: number;
  finalWeight?: number | null;
  kitItems?: MissingItem[] | null;
}

/** The kit's items whose weight matches the difference within the tolerance; all of them when none does. */
export function missingItemCandidates<I extends MissingItem>(
  items: I[],
  expectedWeight: number,
  currentWeight: number,
  precision: number,
): I[] {
  const difference = roundToCents(Math.abs(expectedWeight - currentWeight));
  const matching = items.filter((item) => isWithinTolerance(difference, item.weight ?? 0, precision));
  return matching.length > 0 ? matching : items;
}

/** A registered weight a reading can be compared with: a finite positive number, or a text of one. */
export function referenceWeight(value: unknown): number | undefined {
  const number =
    typeof value === 'number' ? value : typeof value === 'string' && value.trim() !== '' ? Number(value) : NaN;
  return Number.isFinite(number) && number > 0 ? number : undefined;
}

export interface InspectionWeighingOptions {
  kit: WeighedKit;
  currentWeight: number;
  generateFlow?: boolean;
  isLight?: boolean;
  scalePrecision?: number;
  onWeightConference?: () => void;
  onValidWeight?: () => void;
  onInvalidWeight?: () => void;
}

export function useInspectionWeighing({
  kit,
  currentWeight,
  generateFlow = true,
  isLight,
  scalePrecision = inspectionPrecision,
  onWeightConference,
  onValidWeight,
  onInvalidWeight,
}: InspectionWeighingOptions) {
  // Without a usable registered weight there is nothing to weigh against: no verdict, and the screen says why.
  const reference = referenceWeight(kit.finalWeight);
  const noReferenceWeight = reference === undefined;
  const expectedWeight = reference ?? 0;
  const isValidWeight = !noReferenceWeight && isWithinTolerance(expectedWeight, currentWeight, scalePrecision);
  const [missingItems, setMissingItems] = useState<MissingItem[]>([]);
  const [isSuccessInspection, setIsSuccessInspection] = useState(false);
  const [isRecording, setIsRecording] = useState(false);
  const [recordError, setRecordError] = useState<ServerError>();
  const inspectKit = useInspectKit();
  const { mutate } = inspectKit;

  const latest = useRef({ onWeightConference, onValidWeight, onInvalidWeight, kit, generateFlow, isLight });
  latest.current = { onWeightConference, onValidWeight, onInvalidWeight, kit, generateFlow, isLight };
  const lastVerdict = useRef<{ key: string; success: boolean }>(undefined);

  // A valid weight counts as a success only once the server has recorded it.
  const record = useCallback(
    (success: boolean) => {
      const { kit: current, generateFlow: flow, isLight: light } = latest.current;
      const input: InspectKitInput = { id: current.id, success, generateFlow: flow };
      if (light) input.isLight = true;
      setIsRecording(true);
      setRecordError(undefined);
      mutate(
        { input },
        {
          onSuccess: () => {
            setIsRecording(false);
            if (!success) return;
            setIsSuccessInspection(true);
            latest.current.onValidWeight?.();
          },
          onError: (error) => {
            setIsRecording(false);
            setRecordError(error);
          },
        },
      );
    },
    [mutate],
  );

  useEffect(() => {
    // A kit without a usable registered weight is never compared.
    if (currentWeight === 0 || expectedWeight === 0) return;
    const key = `${currentWeight}|${expectedWeight}`;
    if (lastVerdict.current?.key === key) return;
    const valid = isWithinTolerance(expectedWeight, currentWeight, scalePrecision);
    lastVerdict.current = { key, success: valid };
    latest.current.onWeightConference?.();
    if (!valid) {
      setIsSuccessInspection(false);
      latest.current.onInvalidWeight?.();
      setMissingItems(
        missingItemCandidates(latest.current.kit.kitItems ?? [], expectedWeight, currentWeight, scalePrecision),
      );
    }
    record(valid);
  }, [currentWeight, expectedWeight, scalePrecision, record]);

  const retryRecord = useCallback(() => {
    if (lastVerdict.current) record(lastVerdict.current.success);
  }, [record]);

  const position = compareWithTolerance(expectedWeight, currentWeight, scalePrecision);
  const statusColor = isSuccessInspection ? 'green' : position < 0 ? 'red' : position > 0 ? 'yellow' : undefined;

  return {
    noReferenceWeight,
    isValidWeight,
    scalePrecision,
    expectedWeight,
    statusColor,
    missingItems,
    isSuccessInspection,
    isRecording,
    recordError,
    retryRecord,
  };
}
