import { act, fireEvent, screen } from '@testing-library/react';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';

// Development: no scanner, a made-up code of the prefix instead.
vi.hoisted(() =>
  localStorage.setItem('quarn_config', JSON.stringify({ qrCodePrefix: 'PX', tauriEnvironment: 'development' })),
);

import { renderPage } from '@web/testing';
import { useQRCodeReader } from './useQRCodeReader';

function Reader({ enabled = true }: { enabled?: boolean }) {
  const { qrCode, resetQRCode } = useQRCodeReader(enabled);
  return (
    <div>
      <output data-held>{qrCode ?? '(none)'}</output>
      <button onClick={resetQRCode}>reset</button>
    </div>
  );
}

const held = () => document.querySelector('[data-held]')?.textContent;
const wait = (ms: number) => act(() => vi.advanceTimersByTime(ms));

beforeEach(() => vi.useFakeTimers({ toFake: ['setTimeout', 'clearTimeout', 'setInterval', 'clearInterval', 'Date'] }));
afterEach(() => vi.useRealTimers());

describe('the QR-code reader in development', () => {
  it.each([true, false])(
    'holds the prefix, a dash and the time 3 s after it starts and after each release (enabled: %s)',
    async (enabled) => {
      vi.setSystemTime(new Date('2026-03-01T10:00:00Z'));
      renderPage(<Reader enabled={enabled} />);
      screen.getByText('(none)');
      // No scanner in development.
      fireEvent.keyUp(document.body, { key: 'a' });
      fireEvent.keyUp(document.body, { key: 'Enter' });
      await wait(2999);
      expect(held()).toBe('(none)');
      await wait(1);
      const first = held()!;
      expect(first).toMatch(/^PX-\d+$/);
      expect(Number(first.slice(3))).toBe(Date.now());

      fireEvent.click(screen.getByText('reset'));
      expect(held()).toBe('(none)');
      await wait(3000);
      expect(held()).toBe(`PX-${Date.now()}`);
      expect(held()).not.toBe(first);
    },
  );
});
