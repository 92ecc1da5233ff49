// The purge's reads: each one finds its surgery, records the material's arrival and, when the
// surgery's last material has arrived, closes its purge. Reads run one after another, in order.
import { useCallback, useEffect, useRef, useState } from 'react';
import type { ConsultResult } from '@web/controls';
import { T, type ServerError } from '@web/foundation';
import { usePurgeCMESurgery } from '../api/purgeCMESurgery';
import type { SurgeryRecord } from '../api/types';
import { useUpdateMaterialFlowPurgeCMESurgery } from '../api/updateMaterialFlowPurgeCMESurgery';
import {
  initialPurgeState,
  purgeProgress,
  purgeReducer,
  readEntitiesOf,
  type PurgeAction,
  type PurgeState,
} from './purgeState';

export const PURGE_RESET_MS = 5000;

const hasPurge = (list?: { status?: { code?: string | null } | null }[] | null) =>
  (list ?? []).some((material) => material.status?.code === 'PURGE');

export function usePurgeReading(availableSurgeries: SurgeryRecord[], refetch: () => Promise<unknown>) {
  // The state lives in a ref so that a read waiting its turn sees what the reads before it did.
  const store = useRef<PurgeState>(initialPurgeState);
  const [, rerender] = useState(0);
  // A purge whose closing failed after all its material arrived: its error dialog can send it again.
  // The retry belongs to that one error: any other error, or closing it, drops it.
  const [failedPurgeId, setFailedPurgeId] = useState<number>();
  const dispatch = useCallback((action: PurgeAction) => {
    if (action.type === 'SET_ERROR') setFailedPurgeId(undefined);
    store.current = purgeReducer(store.current, action);
    rerender((count) => count + 1);
  }, []);
  const [divergenceEntity, setDivergenceEntity] = useState<ConsultResult>();
  const timer = useRef<ReturnType<typeof setTimeout>>(undefined);
  const queue = useRef<Promise<void>>(Promise.resolve());
  const latest = useRef({ availableSurgeries, refetch });
  latest.current = { availableSurgeries, refetch };
  const update = useUpdateMaterialFlowPurgeCMESurgery();
  const purge = usePurgeCMESurgery();
  const { mutateAsync: sendUpdate } = update;
  const { mutateAsync: sendPurge } = purge;

  useEffect(() => () => clearTimeout(timer.current), []);

  const settle = useCallback(() => {
    clearTimeout(timer.current);
    dispatch({ type: 'SET_ANIMATING', surgeryId: null });
    dispatch({ type: 'SET_LOADING', value: false });
  }, [dispatch]);

  const closePurge = useCallback(
    async (surgeryId: number) => {
      try {
        await sendPurge({ input: { id: surgeryId } });
        setFailedPurgeId(undefined);
        void latest.current.refetch();
        dispatch({ type: 'CONFIRM_SURGERY', surgeryId });
        dispatch({ type: 'SHOW_SUCCESS', value: true });
      } catch (error) {
        // The material's arrival was recorded on the server: it stays read here, and the purge can be retried.
        dispatch({ type: 'SET_ERROR', title: T('response:unknownError'), message: (error as ServerError).message });
        setFailedPurgeId(surgeryId);
      }
    },
    [sendPurge, dispatch],
  );

  const process = useCallback(
    async (material: ConsultResult, divergenceConfirmed: boolean) => {
      if (store.current.isLoading) settle();
      const barcode = material.barcode ?? '';
      const surgeries = latest.current.availableSurgeries;
      let kind: 'Kit' | 'Item' = 'Kit';
      let surgery = surgeries.find(
        (entry) => hasPurge(entry.kits) && (entry.kits ?? []).some((kit) => kit.barcode === barcode),
      );
      if (!surgery) {
        kind = 'Item';
        surgery = surgeries.find(
          (entry) => hasPurge(entry.items) && (entry.items ?? []).some((item) => item.barcode === barcode),
        );
      }
      if (!surgery) {
        dispatch({
          type: 'SET_ERROR',
          title: T('purge-cme:kitNotBelongToAnySurgery:title'),
          message: T('purge-cme:kitNotBelongToAnySurgery:message'),
        });
        return;
      }
      const before = readEntitiesOf(store.current, surgery.id);
      const list = (kind === 'Kit' ? surgery.kits : surgery.items) ?? [];
      const own = list.find((entry) => entry.barcode === barcode);
      const reads = kind === 'Kit' ? before.kits : before.items;
      if (own?.status?.code !== 'PURGE' || reads.includes(barcode)) {
        const entity = T(kind === 'Kit' ? 'label:kit' : 'label:item');
        dispatch({
          type: 'SET_ERROR',
          title: T('qrcode:qrAlreadyScannedForSurgery:title', { entity }),
          message: T('qrcode:qrAlreadyScannedForSurgery:message', { entity }),
        });
        return;
      }
      if (!divergenceConfirmed && material.hasWeightDivergence) {
        setDivergenceEntity(material);
        return;
      }
      if (store.current.confirmedSurgeryIds.includes(surgery.id)) return;

      dispatch({ type: 'READ_ENTITY', surgeryId: surgery.id, barcode, entityType: kind });
      dispatch({ type: 'SET_LOADING', value: true });
      dispatch({ type: 'SET_ANIMATING', surgeryId: surgery.id });
      dispatch({ type: 'SET_ERROR', title: null, message: null });
      try {
        await sendUpdate({ input: { id: surgery.id, barcode, entity: kind === 'Kit' ? 'KIT' : 'ITEM' } });
        void latest.current.refetch();
      } catch (error) {
        dispatch({ type: 'RESET_READ_ENTITIES', surgeryId: surgery.id, prevReadEntities: before });
        dispatch({ type: 'SET_ERROR', title: T('response:unknownError'), message: (error as ServerError).message });
        settle();
        return;
      }
      const progress = purgeProgress(surgery, readEntitiesOf(store.current, surgery.id));
      if (progress.totalEntities > 0 && progress.completedEntities === progress.totalEntities) {
        await closePurge(surgery.id);
        settle();
      }
      clearTimeout(timer.current);
      timer.current = setTimeout(settle, PURGE_RESET_MS);
    },
    [dispatch, settle, sendUpdate, closePurge],
  );

  const handleReadQRCode = useCallback(
    (material: ConsultResult, divergenceConfirmed = false) => {
      // A read that fails unexpectedly is shown and logged; the next read still gets its turn.
      queue.current = queue.current
        .then(() => process(material, divergenceConfirmed))
        .catch((error: unknown) => {
          console.error('Purge read failed:', error);
          dispatch({
            type: 'SET_ERROR',
            title: T('response:unknownError'),
            message: error instanceof Error ? error.message : String(error),
          });
          settle();
        });
      return queue.current;
    },
    [process, dispatch, settle],
  );

  const state = store.current;
  const pendingSurgeries = availableSurgeries
    .filter((surgery) => !state.confirmedSurgeryIds.includes(surgery.id))
    .map((surgery) => ({ ...surgery, purgeProgress: purgeProgress(surgery, readEntitiesOf(state, surgery.id)) }));

  return {
    data: { pendingSurgeries, divergenceEntity },
    status: {
      isLoading: state.isLoading,
      animatingSurgeryIds: state.animatingSurgeryId === null ? [] : [state.animatingSurgeryId],
      errorMessage: state.errorMessage,
      errorTitle: state.errorTitle,
      showSuccessDialog: state.showSuccessDialog,
      failedPurgeId,
      isPurging: purge.isPending,
    },
    handlers: {
      handleReadQRCode,
      handleCloseDialogs: () => {
        dispatch({ type: 'SHOW_SUCCESS', value: false });
        dispatch({ type: 'SET_ERROR', title: null, message: null });
      },
      handleConfirmDivergence: () => {
        const held = divergenceEntity;
        setDivergenceEntity(undefined);
        if (held) void handleReadQRCode(held, true);
      },
      handleCloseDivergence: () => setDivergenceEntity(undefined),
      handleRetryPurge: () => {
        const id = failedPurgeId;
        dispatch({ type: 'SET_ERROR', title: null, message: null });
        if (id !== undefined) queue.current = queue.current.then(() => closePurge(id));
      },
    },
  };
}
