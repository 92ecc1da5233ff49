import { useCallback, useEffect, useRef, useState } from 'react';
import { useQRCodeReader } from '@web/controls';
import { useKitItemByBarcode } from '../api/kitItemByBarcode';
import { strayDialog, type ChecklistDialog, type ChecklistEntry } from './entries';

export interface ChecklistReaderOptions {
  entries: ChecklistEntry[];
  /** Off while the operator types a search. */
  enabled: boolean;
  /** The kit whose items are checked; a code of one of its items is no stray. */
  ownKitId?: number;
  /** A code of the list's own entry at this position. */
  onEntryRead: (index: number) => ChecklistDialog | undefined;
  /** Called before a stray code's dialog opens. */
  onStray?: () => void;
}

/** Reads codes for a checklist: the list's own codes tick, others are looked up and explained. */
export function useChecklistReader({ entries, enabled, ownKitId, onEntryRead, onStray }: ChecklistReaderOptions) {
  const { qrCode, resetQRCode } = useQRCodeReader(enabled);
  const [dialog, setDialog] = useState<ChecklistDialog>();
  const lookup = useKitItemByBarcode({ gcTime: 0 });
  const { mutate } = lookup;
  const latest = useRef({ entries, ownKitId, onEntryRead, onStray, dialog });
  latest.current = { entries, ownKitId, onEntryRead, onStray, dialog };
  const handled = useRef<string | undefined>(undefined);

  useEffect(() => {
    if (qrCode === undefined) {
      handled.current = undefined;
      return;
    }
    const current = latest.current;
    // A code read while a dialog shows is dropped when it closes.
    if (current.dialog || handled.current === qrCode) return;
    handled.current = qrCode;
    const index = current.entries.findIndex((entry) => !!entry.barcode && entry.barcode === qrCode);
    if (index >= 0) {
      const shown = current.onEntryRead(index);
      if (shown) setDialog(shown);
      resetQRCode();
      return;
    }
    // The code stays held until the look-up answers: one look-up at a time.
    mutate(
      { barcode: qrCode },
      {
        onSuccess: (found) => {
          const shown = strayDialog(found, latest.current.ownKitId);
          if (shown) {
            latest.current.onStray?.();
            setDialog(shown);
          }
          resetQRCode();
        },
        onError: (error) => {
          latest.current.onStray?.();
          setDialog(strayDialog(null, latest.current.ownKitId, error));
          resetQRCode();
        },
      },
    );
  }, [qrCode, mutate, resetQRCode, dialog]);

  const closeDialog = useCallback(() => {
    setDialog(undefined);
    resetQRCode();
  }, [resetQRCode]);

  return { dialog, setDialog, closeDialog, isLookingUp: lookup.isPending };
}
