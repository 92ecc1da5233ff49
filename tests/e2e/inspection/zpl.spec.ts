// The tag the page draws, through the host's own ZPL converter: build/quarn-invoke with print_zpl
// to a printer of the share-root stand-in.
import { spawn } from 'node:child_process';
import { existsSync, mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { expect, test } from '../controls/harness';
import { openInspection, pngSize, sharedPrinter } from './support';

const invoke = fileURLToPath(new URL('../../../build/quarn-invoke', import.meta.url));

function runInvoke(request: unknown, env: Record<string, string>): Promise<string> {
  return new Promise((resolve, reject) => {
    const child = spawn(invoke, [], { env: { ...process.env, ...env }, stdio: ['pipe', 'pipe', 'inherit'] });
    let out = '';
    child.stdout.on('data', (chunk) => (out += chunk));
    child.on('error', reject);
    child.on('close', () => resolve(out));
    child.stdin.end(`${JSON.stringify(request)}\n`);
  });
}

test.describe('the tag as the printer receives it', () => {
  test.use({ deviceScaleFactor: 2 });

  test('the page draws 560 × 280 at any pixel ratio, and the host sends 39,232 bytes of ZPL', async ({
    page,
    harness,
    server,
  }) => {
    test.skip(!existsSync(invoke), 'build/quarn-invoke is missing: run scripts/build.sh first');
    await openInspection(harness, server, 'tag');
    await expect(page.getByAltText('QR Code')).toBeVisible();
    await page.locator('[data-render]').click();
    await expect(page.locator('[data-json="png"]')).toBeAttached();
    const base64 = await harness.json<string>('png');
    expect(pngSize(base64)).toEqual({ width: 560, height: 280 });

    const scratch = mkdtempSync(join(tmpdir(), 'quarn-tag-'));
    try {
      const shares = join(scratch, 'shares');
      mkdirSync(join(shares, 'localhost'), { recursive: true });
      mkdirSync(join(scratch, 'tmp'));
      mkdirSync(join(scratch, 'home'));
      writeFileSync(join(shares, 'localhost', sharedPrinter.name), '');
      const reply = await runInvoke(
        { cmd: 'print_zpl', args: { printer: sharedPrinter, base64Image: base64 } },
        {
          QUARN_PRINTER_BACKEND: 'share',
          QUARN_PRINTER_SHARE_ROOT: shares,
          TMPDIR: join(scratch, 'tmp'),
          LOCALAPPDATA: join(scratch, 'home'),
        },
      );
      expect(JSON.parse(reply.trim())).toEqual({ ok: true, value: null });
      const zpl = readFileSync(join(shares, 'localhost', sharedPrinter.name), 'latin1');
      expect(zpl).toHaveLength(39_232);
      expect(zpl.startsWith('^XA^FO0,0^GFA,19600,19600,70,')).toBe(true);
      expect(zpl.endsWith('^XZ')).toBe(true);
      const bits = zpl.slice('^XA^FO0,0^GFA,19600,19600,70,'.length, -3);
      expect(bits).toMatch(/^[0-9A-F]{39200}$/);
      // The tag has ink on it: its border, logo rule, QR code and text.
      const inked = [...bits].filter((digit) => digit !== '0').length;
      expect(inked).toBeGreaterThan(1000);
    } finally {
      rmSync(scratch, { recursive: true, force: true });
    }
  });
});
