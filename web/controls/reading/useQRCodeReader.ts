// The keyboard-wedge scanner: it types a code's characters outside any field and, as a rule, presses
// Enter. A code ends at its Enter (or a pause); what follows in the same burst is the next code. One
// code is held at a time; the screen releases it when it is done with it.
import { useCallback, useEffect, useRef, useState } from 'react';
import { loadedEnvironment, loadedQrCodePrefix } from '@web/foundation';

/** A scanner that sends no Enter is committed this long after its last character. */
export const QR_PAUSE_MS = 500;
/** In development a made-up code is held this long after the reader is free. */
export const QR_DEVELOPMENT_DELAY_MS = 3000;

const CONTAINER_PREFIX = 'CONTAINER-';

/** Keys typed into a form field belong to that field, never to the reader. */
export function isTypingTarget(target: EventTarget | null): boolean {
  if (!(target instanceof Element)) return false;
  if (target instanceof HTMLElement && target.isContentEditable) return true;
  return target.closest('input, textarea, select, [contenteditable]:not([contenteditable="false"])') !== null;
}

export function isMaterialCode(code: string | undefined, prefix: string | undefined = loadedQrCodePrefix): boolean {
  return !!code && prefix !== undefined && code.startsWith(`${prefix}-`);
}

export function isContainerCode(code: string | undefined, prefix: string | undefined = loadedQrCodePrefix): boolean {
  return !!code && (code.startsWith(CONTAINER_PREFIX) || (prefix !== undefined && code.startsWith(prefix)));
}

export interface QRCodeReader {
  qrCode: string | undefined;
  resetQRCode: () => void;
  isValidQRCode: boolean;
  isValidContainerQRCode: boolean;
  /** The key listener is in place: a code typed before this is lost. */
  listening: boolean;
}

export interface QRCodeReaderOptions {
  /**
   * Keep codes read while one is held and hand them out in order, one per release. Otherwise only the
   * rest of the burst that brought the held code waits its turn; a later scan while one is held is dropped.
   */
  queue?: boolean;
}

/** A control that has the focus outside any field: a scanner's keys must not land on it. */
function focusedControl(): HTMLElement | undefined {
  const active = document.activeElement;
  if (!(active instanceof HTMLElement) || active === document.body || isTypingTarget(active)) return undefined;
  return active.closest<HTMLElement>('button, a[href], [role="button"], [role="tab"], [role="menuitem"]') ?? undefined;
}

export function useQRCodeReader(enabled = true, { queue = false }: QRCodeReaderOptions = {}): QRCodeReader {
  const development = loadedEnvironment === 'development';
  const [qrCode, setQrCode] = useState<string>();
  const [attached, setAttached] = useState(false);
  const waiting = useRef<string[]>([]);
  const handOut = useRef<ReturnType<typeof setTimeout>>(undefined);
  // Refs, not state: a scanner types faster than the screen renders, and no key may see a stale buffer.
  const buffer = useRef('');
  const lastKeyAt = useRef(0);
  const held = useRef(false);
  const pause = useRef<ReturnType<typeof setTimeout>>(undefined);

  const hold = useCallback((code: string) => {
    buffer.current = '';
    clearTimeout(pause.current);
    // A code of blanks only counts as none.
    if (code === '') return;
    if (held.current) {
      waiting.current.push(code);
      return;
    }
    held.current = true;
    setQrCode(code);
  }, []);

  const resetQRCode = useCallback(() => {
    setQrCode(undefined);
    const next = waiting.current.shift();
    if (next === undefined) {
      held.current = false;
      return;
    }
    // Released first, then the next one: the same code twice in a row is two reads.
    clearTimeout(handOut.current);
    handOut.current = setTimeout(() => setQrCode(next), 0);
  }, []);

  useEffect(() => () => clearTimeout(handOut.current), []);

  // The listener stays on while a code is held (its keys are ignored then), so a code that follows
  // a release at once loses none of its first characters to a listener not yet back.
  const listens = enabled && !development;

  useEffect(() => {
    if (!listens) return;
    // While a code is held, a key belongs to the next code if it comes in the same burst.
    const takes = () => queue || !held.current || Date.now() - lastKeyAt.current < QR_PAUSE_MS;
    const onKeyUp = (event: KeyboardEvent) => {
      if (isTypingTarget(event.target) || isTypingTarget(document.activeElement)) return;
      if (event.key === 'Enter') {
        if (!takes()) return;
        lastKeyAt.current = Date.now();
        if (buffer.current.trim() !== '') hold(buffer.current.trim().toUpperCase());
        return;
      }
      if (event.key.length !== 1 || !takes()) return;
      buffer.current += event.key;
      lastKeyAt.current = Date.now();
      clearTimeout(pause.current);
      pause.current = setTimeout(() => {
        if (buffer.current === '') return;
        if (Date.now() - lastKeyAt.current >= QR_PAUSE_MS) hold(buffer.current.trim());
      }, QR_PAUSE_MS);
    };
    // The scanner's Enter ends a code; it must not also press the button that has the focus. A code's
    // first character takes the focus off any button, so no Enter of it lands there.
    const onKeyDown = (event: KeyboardEvent) => {
      if (isTypingTarget(event.target) || isTypingTarget(document.activeElement)) return;
      if (event.key.length === 1) focusedControl()?.blur();
      if (event.key !== 'Enter' || buffer.current.trim() === '') return;
      event.preventDefault();
    };
    window.addEventListener('keyup', onKeyUp);
    window.addEventListener('keydown', onKeyDown, true);
    setAttached(true);
    return () => {
      window.removeEventListener('keyup', onKeyUp);
      window.removeEventListener('keydown', onKeyDown, true);
      clearTimeout(pause.current);
      setAttached(false);
    };
  }, [listens, hold, queue]);

  // Development: no scanner; a code of the kiosk's prefix turns up 3 s after the reader is free.
  useEffect(() => {
    if (!development || qrCode !== undefined) return;
    const timer = setTimeout(() => {
      held.current = true;
      setQrCode(`${loadedQrCodePrefix ?? ''}-${Date.now()}`);
    }, QR_DEVELOPMENT_DELAY_MS);
    return () => clearTimeout(timer);
  }, [development, qrCode]);

  return {
    qrCode,
    resetQRCode,
    isValidQRCode: isMaterialCode(qrCode),
    isValidContainerQRCode: isContainerCode(qrCode),
    listening: attached,
  };
}
