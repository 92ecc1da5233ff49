// Opening the inspection screens of the harness signed in, with the kiosk's prefix "VD".
import type { Page } from '@playwright/test';
import { authUserFixture, type FakeBridge } from '../fixtures';
import type { Harness } from '../controls/harness';
import { scanCode } from '../support/scanner';

export async function openInspection(
  harness: Harness,
  server: { url: string },
  path: string,
  settings: Record<string, unknown> = {},
) {
  await harness.open(`/inspection/${path}`, {
    local: {
      quarn_config: { serverAddress: server.url, name: 'Quiosque de teste', qrCodePrefix: 'VD', ...settings },
    },
    session: { authUser: authUserFixture() },
  });
}

/** Width and height from a PNG's header. */
export function pngSize(base64: string): { width: number; height: number } {
  const bytes = Buffer.from(base64, 'base64');
  if (bytes.subarray(1, 4).toString('latin1') !== 'PNG') throw new Error('not a PNG');
  return { width: bytes.readUInt32BE(16), height: bytes.readUInt32BE(20) };
}

/** The scale's replies in order (the last repeats), each call stamped with the time it arrived. */
export function scriptScale(bridge: FakeBridge, readings: unknown[], removal: unknown[] = [0]) {
  const stamps: { checkRemoved: boolean; at: number }[] = [];
  let inFlight = 0;
  let most = 0;
  const next = (list: unknown[]) => (list.length > 1 ? list.shift() : list[0]);
  bridge.reply('is_scale_port_available', true);
  bridge.handle('get_scale_weight', async (args) => {
    inFlight++;
    most = Math.max(most, inFlight);
    stamps.push({ checkRemoved: args.checkRemoved === true, at: Date.now() });
    const reply = next(args.checkRemoved ? removal : readings);
    await new Promise((resolve) => setTimeout(resolve, 20));
    inFlight--;
    if (typeof reply === 'string') throw reply;
    return reply;
  });
  bridge.reply('tare_scale', 0);
  return { stamps, mostAtOnce: () => most };
}

export const sharedPrinter = {
  id: 'ETIQ1',
  shareName: 'Etiquetas CME',
  shared: true,
  network: false,
  server: 'KIOSK7',
  name: 'ETIQ1',
};
export const localOnlyPrinter = {
  id: 'PDF',
  shareName: '',
  shared: false,
  network: false,
  server: 'KIOSK7',
  name: 'PDF',
};

export async function typeCode(page: Page, code: string, enter = true) {
  await scanCode(page, code, { enter });
}
