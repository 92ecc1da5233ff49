import { KitStatusCode } from '@web/foundation';
import { useEffect, useState } from 'react';
import { useKitsWithLocations, type KitWithLocation } from '../api/kitsWithLocations';

export interface HomeCounters {
  surgeryCenterCount: number;
  surgeryRoomCount: number;
  cleaningCount: number;
  sterilizationCount: number;
  availableCount: number;
  reservedCount: number;
  inTransportationCount: number;
}

export const noCounters: HomeCounters = {
  surgeryCenterCount: 0,
  surgeryRoomCount: 0,
  cleaningCount: 0,
  sterilizationCount: 0,
  availableCount: 0,
  reservedCount: 0,
  inTransportationCount: 0,
};

export function countKits(kits: KitWithLocation[]): HomeCounters {
  const count = (test: (kit: KitWithLocation) => boolean) => kits.filter(test).length;
  const withStatus = (code: string) => (kit: KitWithLocation) => kit.status?.code === code;
  return {
    surgeryCenterCount: count((kit) => kit.location?.profile?.isCleanArea === true),
    surgeryRoomCount: count((kit) => kit.location?.profile?.isSurgeryRoom === true),
    cleaningCount: count(withStatus(KitStatusCode.INITIAL)),
    sterilizationCount: count(withStatus(KitStatusCode.STERILIZATION)),
    availableCount: count(withStatus(KitStatusCode.AVAILABLE)),
    reservedCount: count(withStatus(KitStatusCode.RESERVED)),
    inTransportationCount: count(withStatus(KitStatusCode.IN_TRANSPORTATION)),
  };
}

// While the read fails it is tried again on its own, so the counters come back with the server.
const RETRY_FAILED_READ_MS = 10_000;

export interface HomeCountersState {
  /** None until the first answer: a read that failed is never shown as zeros. */
  counters?: HomeCounters;
  failed: boolean;
  retry: () => void;
}

/** Counted again from the whole list at every answer; a failed read keeps the last values. */
export function useHomeCounters(): HomeCountersState {
  const { data, isError, refetch } = useKitsWithLocations({
    refetchInterval: (query) => (query.state.status === 'error' ? RETRY_FAILED_READ_MS : false),
  });
  // A visit with an answer in the cache shows its counts from the first frame.
  const [counters, setCounters] = useState<HomeCounters | undefined>(() => (data ? countKits(data) : undefined));
  useEffect(() => {
    if (data) setCounters(countKits(data));
  }, [data]);
  return { counters, failed: isError && counters === undefined, retry: () => void refetch() };
}
