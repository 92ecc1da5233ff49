import { useCallback, useRef, useState } from 'react';
import type { ServerError } from '@web/foundation';
import { useInspectItem, useInspectKit, useInspectLinkedItems } from '@web/controls';
import { verdictDocumentOf, type InspectionMaterial } from './material';

/** Sends one material's verdict by the document its kind calls for, and keeps how it went. */
export function useVerdict(material: InspectionMaterial | undefined, { isLight }: { isLight?: boolean } = {}) {
  const { mutateAsync: inspectKit } = useInspectKit();
  const { mutateAsync: inspectItem } = useInspectItem();
  const { mutateAsync: inspectLinked } = useInspectLinkedItems();
  const [state, setState] = useState<'idle' | 'sending' | 'recorded' | 'failed'>('idle');
  const [error, setError] = useState<ServerError>();
  const last = useRef<boolean>(undefined);

  const send = useCallback(
    async (success: boolean) => {
      const document = verdictDocumentOf(material);
      if (!material || !document) return;
      last.current = success;
      setState('sending');
      setError(undefined);
      const base = { id: material.id, success, generateFlow: true };
      try {
        if (document === 'InspectKit') await inspectKit({ input: isLight ? { ...base, isLight } : base });
        else if (document === 'InspectItem') await inspectItem({ input: isLight ? { ...base, isLight } : base });
        else await inspectLinked({ input: base });
        setState('recorded');
      } catch (failure) {
        setError(failure as ServerError);
        setState('failed');
      }
    },
    [material, isLight, inspectKit, inspectItem, inspectLinked],
  );
  const retry = useCallback(() => void send(last.current ?? true), [send]);
  // A step's verdict on entry goes once, also when effects run twice.
  const sent = useRef(false);
  const sendOnce = useCallback(
    (success: boolean) => {
      if (sent.current) return;
      sent.current = true;
      void send(success);
    },
    [send],
  );
  return { send, sendOnce, retry, state, error };
}
